/*
 * Builds the room from a lit or a dark picture set, chosen once from the power state when the
 * scene becomes ready, and lays doors, drawer and clock over it according to saved keys. A tap on
 * the office door is decided by its key: "closed" starts a fade to the open picture, anything else
 * leads to scene 37. The opening spans two methods, since OpenOfficeDoor takes the transition lock
 * and OnTweenComplete gives it back when the fade ends. The way back out has its own path with a
 * delayed door sound.
 */
#include "Scripts/Scene/Scenes/Scene25.h"

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace act1office;
using namespace room;

namespace {

constexpr const char* OfficeDoorKey = "1_OfficeDoor";
constexpr const char* DoorOpenID = "officedooropen";
constexpr const char* DoorClosedID = "officedoorclosed";
const Vector4QVL OfficeDoorRect = Box(0.62, 0.2, 0.78, 0.8);
const Vector4QVL HallwayDoorRect = Box(0.4, 0.3, 0.47, 0.62);
const Vector4QVL DrawerRect = Box(0.2, 0.62, 0.33, 0.72);
const Vector4QVL ClockRect = Box(0.5, 0.15, 0.54, 0.22);

struct Lamp {
  Vector4QVL Where;
  double Brightness;
};
// The position gives the picture number: entry 0 goes with "scene25_lightson_light1.png" and 0.93.
// The loop in LoadLitRoom runs to a fixed 5, so a lamp added or removed here needs that bound
// changed too.
const Lamp Lamps[] = {{Box(0.1, 0.0, 0.2, 0.1), 0.93},
                      {Box(0.3, 0.0, 0.4, 0.08), 0.91},
                      {Box(0.45, 0.0, 0.55, 0.08), 0.91},
                      {Box(0.6, 0.0, 0.7, 0.08), 0.97},
                      {Box(0.8, 0.0, 0.9, 0.1), 0.97}};

}  // namespace

Scene25::Scene25() {
  SceneNum = 25;
  BackSceneNum = 80;
  bShouldAutoLoadImage = false;
}

void Scene25::Ready() {
  BaseAct1InteriorScenes::Ready();
  // Writing "yes" makes this test fail on later visits, so the objective text is refreshed here on
  // the first one.
  if (IsKey(*this, "1_InsideSeen", "no")) {
    WriteKey(*this, "1_InsideSeen", "yes");
    UpdateObjectiveText(true);
  }
  // Coming in from the grounds: the outdoor sound bed stays outside.
  if (CameFromWhichScene == 80) {
    CancelRandomRepeatedDelayedSound("crows");
    CancelRandomRepeatedDelayedSound("birds");
    StopAmbientSoundNamed("ambience_birds_01", 0.5);
  }
  if (IsPowerOn(*this)) {
    LoadLitRoom();
  } else {
    LoadDarkRoom();
  }
  LoadExit(*this, Box(0.35, 0.25, 0.5, 0.75), 26, "Scene25To26");
  LoadExit(*this, Box(0.0, 0.2, 0.15, 0.9), 32, "Scene25To32");
  LoadHotspot(*this, OfficeDoorRect, Bind(this, &Scene25::Scene25To37), "Scene25To37");
}

void Scene25::LoadLitRoom() {
  LoadBasePicture(*this, "scene25_lightson.png");
  for (int Index = 0; Index < 5; ++Index) {
    const std::string Number = std::to_string(Index + 1);
    LoadLamp(*this, "scene25_lightson_light" + Number + ".png", Lamps[Index].Where, "lightson_light" + Number,
             Lamps[Index].Brightness);
  }
  if (SpriteComponent* Fan =
          LoadSprite(*this, "scene25_fan_sheet.png", Box(0.4, 0.0, 0.6, 0.12), 4, 10, 39, 0.9, "fansheet", true)
              .Get()) {
    Fan->PlayAnim();
  }
  PlayFanHum(*this, {0.65, 0.2}, 0.35);
  if (IsKey(*this, "1_Fusebox", "solved")) LoadPicture(*this, "scene25_lightson_time2.png", ClockRect, "lightson_time2");
  if (ReadKey(*this, OfficeDoorKey, "closed") == "closed") {
    LoadPicture(*this, "scene25_lightson_officedoorclosed.png", OfficeDoorRect, DoorClosedID);
  } else {
    LoadPicture(*this, "scene25_lightson_officedooropen.png", OfficeDoorRect, DoorOpenID);
  }
  // Only the closed state has an overlay; with the door open nothing is added and the base picture
  // shows.
  if (ReadKey(*this, "1_HallwayDoor", "closed") == "closed") {
    LoadPicture(*this, "scene25_lightson_hallwaydoorclosed.png", HallwayDoorRect, "hallwaydoorclosed");
  }
  if (ReadKey(*this, "1_Drawer", "closed") == "closed") {
    LoadPicture(*this, "scene25_lightson_drawerclosed.png", DrawerRect, "drawerclosed");
  } else {
    LoadPicture(*this, "scene25_lightson_draweropen.png", DrawerRect, "draweropen");
  }
}

void Scene25::LoadDarkRoom() {
  LoadBasePicture(*this, "scene25_lightsoff.png");
  if (ReadKey(*this, "1_HallwayDoor", "closed") == "closed") {
    LoadPicture(*this, "scene25_lightsoff_hallwaydoorclosed.png", HallwayDoorRect, "hallwaydoorclosed");
  }
  if (ReadKey(*this, "1_Drawer", "closed") == "closed") {
    LoadPicture(*this, "scene25_lightsoff_drawerclosed.png", DrawerRect, "drawerclosed");
  } else {
    LoadPicture(*this, "scene25_lightsoff_draweropen.png", DrawerRect, "draweropen");
  }
}

void Scene25::Scene25To37(const std::string& /*ComponentID*/) {
  if (ReadKey(*this, OfficeDoorKey, "closed") == "closed") {
    OpenOfficeDoor();
  } else {
    TransitionToScene(37);
  }
}

// The open picture is loaded at 0 and faded in to 1 over the closed one. The key is written before
// the fade ends, so a second tap during it already reads "open" and asks for scene 37 while the
// lock is still held.
void Scene25::OpenOfficeDoor() {
  LockSceneTransition();
  LoadPicture(*this, "scene25_lightson_officedooropen.png", OfficeDoorRect, DoorOpenID, 0.0);
  WriteKey(*this, OfficeDoorKey, "open");
  PlaySound("sfx_door_open_04", 0.65);
  FadeComponent(*this, DoorOpenID, 1.0, 0.25);
}

void Scene25::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1InteriorScenes::OnTweenComplete(Obj, Key);
  // Other components' tweens can end here too; without this filter one of them could release the
  // lock before the door has finished opening.
  if (Key != ":modulate" || Obj == nullptr || Obj != GetComponentByName(DoorOpenID)) return;
  // The closed picture stays until the open one has fully faded in, so no gap shows. It is loaded
  // only in the lit room, hence the existence test.
  if (DoesComponentExistByName(DoorClosedID)) RemoveComponentByName(DoorClosedID);
  UnlockSceneTransition();
}

void Scene25::GoBackScene() {
  if (bManuallyLockScene || BackSceneNum <= 0) return;
  SceneManager* Scenes = RequireSceneManager("GoBackScene");
  // Tested before ExecuteOnLeaveScene, so that a refused transition does not run the leaving work
  // for a scene that stays.
  if (Scenes == nullptr || !Scenes->CanTransitionTo(BackSceneNum)) return;
  ExecuteOnLeaveScene();
  // At 0.25 the sound starts while the 0.6 transition is still running.
  AfterDelay(*this, 0.25, [this] { PlayDoorSound(); });
  Scenes->TransitionScenes(BackSceneNum, 0.6);
}

void Scene25::PlayDoorSound() { PlaySound("sfx_door_close_03", 0.95); }
