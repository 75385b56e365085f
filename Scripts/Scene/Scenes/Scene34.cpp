/*
 * Runs a cabinet that is opened by a tap and then gives up its coffee. Ready builds it open or
 * closed from the stored key. Scene34CabinetDoor stores the change, locks the scene and fades in
 * the open picture, and OnTweenComplete releases the lock when that fade ends. Scene34Coffee then
 * takes the item and clears its picture and hotspot.
 */
#include "Scripts/Scene/Scenes/Scene34.h"

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

namespace {

// These IDs tie the loading, fading and removal of a component together. CabinetOpen also
// identifies the fade that releases the lock.
constexpr const char* CabinetOpen = "cabinetopen";
constexpr const char* CoffeeImage = "coffee";
constexpr const char* CoffeeArea = "Scene34Coffee";

const Vector4QVL CabinetRect{0.2, 1.0 / 0.62, 0.1, 1.0 / 0.9};
const Vector4QVL CoffeeRect{0.34, 1.0 / 0.46, 0.38, 1.0 / 0.58};
const Vector4QVL NoticeArea{0.7, 1.0 / 0.88, 0.15, 1.0 / 0.55};

}  // namespace

Scene34::Scene34() : BaseAct1InteriorScenes("Scene34") {
  SceneNum = 34;
  BackSceneNum = 33;
  bShouldAutoLoadImage = false;
}

void Scene34::Ready() {
  BaseAct1InteriorScenes::Ready();
  Act1Back::PlayBuzzingLights(*this, Act1Back::CoffeeCornerPitch);
  room::LoadBasePicture(*this, "scene34_lightson.png", "Base");
  if (room::IsKey(*this, "1_Cabinet", "open")) {
    room::LoadPicture(*this, "scene34_lightson_cabinetopen.png", CabinetRect, CabinetOpen);
    // The key tells whether the coffee was taken, so "no" means that it is still in the cabinet.
    if (room::IsKey(*this, "1_Coffee", "no")) {
      room::LoadPicture(*this, "scene34_lightson_coffee.png", CoffeeRect, CoffeeImage);
    }
    LoadOpenCabinetAreas();
  } else {
    room::LoadPicture(*this, "scene34_lightson_cabinetclosed.png", CabinetRect, "cabinetclosed");
    // Loaded ahead at alpha 0, so that the door tap only has to fade it in.
    room::LoadPicture(*this, "scene34_lightson_cabinetopen.png", CabinetRect, CabinetOpen);
    room::SetAlpha(*this, CabinetOpen, 0.0);
    room::LoadHotspot(*this, CabinetRect, [this](const std::string& ID) { Scene34CabinetDoor(ID); },
                      "Scene34CabinetDoor");
  }
  room::LoadHotspot(*this, NoticeArea, [this](const std::string& ID) { Scene34To49(ID); }, "Scene34To49");
}

void Scene34::LoadOpenCabinetAreas() {
  room::LoadHotspot(*this, CabinetRect, [this](const std::string& ID) { Scene34CabinetBackground(ID); },
                    "Scene34CabinetBackground");
  if (room::IsKey(*this, "1_Coffee", "no")) {
    room::LoadHotspot(*this, CoffeeRect, [this](const std::string& ID) { Scene34Coffee(ID); }, CoffeeArea);
  }
}

void Scene34::Scene34CabinetDoor(const std::string& /*ComponentID*/) {
  // This method does not remove its own hotspot; a repeated tap ends here because the key no
  // longer reads "closed".
  if (!room::IsKey(*this, "1_Cabinet", "closed")) return;
  room::WriteKey(*this, "1_Cabinet", "open");
  PlaySound("sfx_door_cupboard_01", 1.5);
  LockSceneTransition();
  const bool bHasCoffee = room::IsKey(*this, "1_Coffee", "no");
  room::LoadHotspot(*this, CabinetRect, [this](const std::string& ID) { Scene34CabinetBackground(ID); },
                    "Scene34CabinetBackground");
  if (bHasCoffee) {
    room::LoadPicture(*this, "scene34_lightson_coffee.png", CoffeeRect, CoffeeImage);
    room::SetAlpha(*this, CoffeeImage, 0.0);
    room::LoadHotspot(*this, CoffeeRect, [this](const std::string& ID) { Scene34Coffee(ID); }, CoffeeArea);
    // The coffee takes 0.1 * 1.5 = 0.15 to appear and the door 0.25 * 1.5 = 0.375, so the coffee
    // is fully visible before the lock is released.
    room::FadeComponent(*this, CoffeeImage, 1.0, 0.1 * DoorTimeFactor);
  }
  if (GetComponentByName(CabinetOpen) != nullptr) {
    room::FadeComponent(*this, CabinetOpen, 1.0, 0.25 * DoorTimeFactor);
  } else {
    // With no picture to fade, OnTweenComplete would not see the fade it waits for, and the scene
    // would stay locked.
    UnlockSceneTransition();
  }
}

void Scene34::Scene34CabinetBackground(const std::string& /*ComponentID*/) {
  // No remark while the coffee is still there, nor between the solved fuse box and the fully
  // printed fax.
  if (room::IsKey(*this, "1_Coffee", "no")) return;
  if (room::IsKey(*this, "1_Fusebox", "solved") && !room::IsKey(*this, "1_FaxMachine", "yes")) return;
  AnimateMainLabel("The coffee was all I needed from this cabinet.", 3.8, "INGAMETEXT_314");
}

void Scene34::Scene34Coffee(const std::string& /*ComponentID*/) {
  if (!room::IsKey(*this, "1_Coffee", "no") || !room::IsKey(*this, "1_Cabinet", "open")) return;
  // Taken before anything is changed: if this fails, the picture, the hotspot and the key stay,
  // and the player can tap again.
  if (!TakeItem("item_coffee")) return;
  RemoveComponentByName(CoffeeImage);
  RemoveComponentByName(CoffeeArea);
  room::WriteKey(*this, "1_Coffee", "yes");
  PlaySound("sfx_item_takesmall_06", 0.65);
  AnimateMainLabel("INGAMETEXT_675", 4.2);
  UpdateObjectiveText();
}

void Scene34::Scene34To49(const std::string& /*ComponentID*/) { TransitionToScene(49); }

void Scene34::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1InteriorScenes::OnTweenComplete(Obj, Key);
  // The coffee picture fades as well and ends sooner, so the lock must react to the cabinet's fade
  // alone.
  if (room::IsFadeOf(*this, Obj, Key, CabinetOpen)) UnlockSceneTransition();
}
