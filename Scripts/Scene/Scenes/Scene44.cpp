/*
 * Shows the electronic door and its panel, and opens the door once the panel reads solved.
 * 1_ElectronicDoorPuzzle decides the panel's picture and where a tap on it leads, 1_ElectronicDoor
 * the state of the door. Opening runs from Scene44Door through Scene44OpenDoor and, after a short
 * delay, Scene44AnimateOpenDoor to FinishOpeningDoor, which follows the end of the fade.
 * bManuallyLockScene stays set along this whole chain.
 */
#include "Scripts/Scene/Scenes/Scene44.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL DoorBox = Box(0.35, 0.15, 0.62, 0.9);
const Vector4QVL SignBox = Box(0.42, 0.08, 0.55, 0.14);
const Vector4QVL PanelBox = Box(0.7, 0.4, 0.8, 0.6);
constexpr const char* OpenDoorID = "lightson_dooropen";

}  // namespace

Scene44::Scene44() {
  SceneNum = 44;
  BackSceneNum = 42;
  bShouldAutoLoadImage = false;
}

void Scene44::Ready() {
  BaseAct1TunnelScenes::Ready();
  const std::string Panel = ReadKey(*this, "1_ElectronicDoorPuzzle", "locked");
  const std::string Language = GetLanguageName(*this);
  act1tunnel::LoadLitOrDarkBase(*this, "scene44");
  if (act1tunnel::IsPowerOn(*this)) {
    LoadLitPictures(Panel, Language);
  } else {
    LoadDarkPictures(Panel, Language);
  }
  LoadHotspot(*this, PanelBox, Bind(this, &Scene44::Scene44To52), "Scene44To52");
  LoadHotspot(*this, DoorBox, Bind(this, &Scene44::Scene44Door), "Scene44Door");
}

void Scene44::LoadLitPictures(const std::string& Panel, const std::string& Language) {
  const bool bDoorClosed = ReadKey(*this, "1_ElectronicDoor", "closed") == "closed";
  // The closed door and its sign are left out only when the door is open and the panel solved as
  // well. An open door with an unsolved panel gets both door pictures.
  if (bDoorClosed || Panel != "solved") {
    LoadPicture(*this, "scene44_lightson_doorclosed.png", DoorBox, "lightson_doorclosed");
    LoadPicture(*this, "scene44_lightson_text_" + Language + ".png", SignBox, "text");
  }
  if (!bDoorClosed) LoadPicture(*this, "scene44_lightson_dooropen.png", DoorBox, OpenDoorID);
  if (Panel == "solved") {
    LoadPicture(*this, "scene44_lightson_puzzlesolved.png", PanelBox, "puzzlesolved");
  } else if (Panel == "locked") {
    LoadPicture(*this, "scene44_lightson_puzzlelocked.png", PanelBox, "puzzlelocked");
  } else if (Panel == "open") {
    LoadPicture(*this, "scene44_lightson_puzzleopen.png", PanelBox, "puzzleopen");
  } else {
    LoadPicture(*this, "scene44_lightson_puzzleclosed.png", PanelBox, "puzzleclosed");
  }
}

void Scene44::LoadDarkPictures(const std::string& Panel, const std::string& Language) {
  LoadPicture(*this, "scene44_lightsoff_text_" + Language + ".png", SignBox, "text");
  act1tunnel::StartFlashlightFlicker(*this);
  if (Panel == "locked") {
    LoadPicture(*this, "scene44_lightsoff_puzzlelocked.png", PanelBox, "puzzlelocked");
  } else if (Panel == "open" || Panel == "solved") {
    LoadPicture(*this, "scene44_lightsoff_puzzleopen.png", PanelBox, "puzzleopen");
  } else {
    LoadPicture(*this, "scene44_lightsoff_puzzleclosed.png", PanelBox, "puzzleclosed");
  }
}

void Scene44::Scene44To52(const std::string& /*ComponentID*/) {
  const std::string Panel = ReadKey(*this, "1_ElectronicDoorPuzzle", "locked");
  // A panel that is neither open nor solved leads to scene 52. After that a tap goes to scene 24
  // until the door is open, and from then on gives only a remark.
  if (Panel != "open" && Panel != "solved") {
    TransitionToScene(52);
  } else if (ReadKey(*this, "1_ElectronicDoor", "closed") == "open") {
    ShowRemark(*this, "INGAMETEXT_771", 3.9);
  } else {
    TransitionToScene(24);
  }
}

void Scene44::Scene44Door(const std::string& /*ComponentID*/) {
  const std::string Door = ReadKey(*this, "1_ElectronicDoor", "closed");
  if (Door == "open") {
    TransitionToScene(46);
  } else if (Door == "closed") {
    if (ReadKey(*this, "1_ElectronicDoorPuzzle", "locked") == "solved") {
      Scene44OpenDoor();
    } else {
      ShowRemark(*this, "INGAMETEXT_665", 3.8, "The door is locked electronically.");
    }
  }
}

void Scene44::Scene44OpenDoor() {
  // If something already holds the lock, the tap changes nothing: the key still reads closed and a
  // later tap can try again.
  if (bManuallyLockScene) return;
  // Nobody leaves until the door stands open.
  bManuallyLockScene = true;
  WriteKey(*this, "1_ElectronicDoor", "open");
  // The open door is lit by the room behind it, whatever the hallway's light.
  LoadPicture(*this, "scene44_lightson_dooropen.png", DoorBox, OpenDoorID, 0.0);
  AfterDelay(*this, 0.05, [this] { Scene44AnimateOpenDoor(); });
}

void Scene44::Scene44AnimateOpenDoor() {
  PlaySound("sfx_door_metalopen_03", 0.95);
  // Without the picture no fade would ever free the scene.
  if (!DoesComponentExistByName(OpenDoorID)) {
    FinishOpeningDoor();
    return;
  }
  // Set only here, right before the fade, so that OnTweenComplete takes no other fade of this
  // picture for the end of the opening.
  bIsOpeningDoor = true;
  FadeComponent(*this, OpenDoorID, 1.0, 0.35);
}

void Scene44::FinishOpeningDoor() {
  bIsOpeningDoor = false;
  // The closed door stays until the open one has faded in fully, so no gap shows between the two.
  RemoveComponents(*this, {"lightson_doorclosed"});
  bManuallyLockScene = false;
}

void Scene44::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1TunnelScenes::OnTweenComplete(Obj, Key);
  if (bIsOpeningDoor && Key == ":modulate" && IsComponent(*this, Obj, OpenDoorID)) FinishOpeningDoor();
}
