/*
 * Takes the panel through the states saved in 1_ElectronicDoorPuzzle. One item target covers the
 * panel, and its handler reads the state anew on each use: the complete screwdriver turns "locked"
 * into "closed", the next use turns that into "open", and from then on it leads to scene 24. Each
 * new state is saved before its animation starts, so a reload shows the finished result.
 */
#include "Scripts/Scene/Scenes/Scene52.h"

#include <optional>

#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL PanelBox = Box(0.3, 0.15, 0.7, 0.85);
constexpr double ScrewFadeTime = 0.15;
constexpr double ScrewInterval = 0.35;

// Screws count from 1, odd ones on the left, 1 and 2 at the top: screw 3 gets left 0.32 and top
// 0.79, so its box ends at 0.36 and 0.83.
Vector4QVL ScrewBox(int Screw) {
  const double Left = (Screw % 2 == 1) ? 0.32 : 0.64;
  const double Top = (Screw <= 2) ? 0.17 : 0.79;
  return Box(Left, Top, Left + 0.04, Top + 0.04);
}

std::string LightSet(bool bLit) { return bLit ? "scene52_lightson_" : "scene52_lightsoff_"; }

}  // namespace

Scene52::Scene52() {
  SceneNum = 52;
  BackSceneNum = 44;
  bShouldAutoLoadImage = false;
}

void Scene52::Ready() {
  BaseAct1TunnelScenes::Ready();
  const bool bLit = act1tunnel::IsPowerOn(*this);
  const std::string Set = LightSet(bLit);
  const std::string Panel = ReadKey(*this, "1_ElectronicDoorPuzzle", "locked");
  act1tunnel::LoadLitOrDarkBase(*this, "scene52");
  if (!bLit) act1tunnel::StartFlashlightFlicker(*this);
  // Without power a solved panel is drawn as merely open; the solved picture needs the light.
  if (Panel == "open" || (!bLit && Panel == "solved")) {
    LoadPicture(*this, Set + "puzzleopen.png", PanelBox, "puzzleopen");
  } else if (Panel == "solved") {
    LoadPicture(*this, Set + "puzzlesolved.png", PanelBox, "puzzlesolved");
  } else {
    LoadPicture(*this, Set + "puzzleclosed.png", PanelBox, "puzzleclosed");
    if (Panel == "locked") {
      for (int Screw = 1; Screw <= NumScrews; ++Screw) {
        const std::string ID = "puzzlescrew" + std::to_string(Screw);
        LoadPicture(*this, Set + ID + ".png", ScrewBox(Screw), ID);
      }
    }
  }
  LoadItemTarget(*this, PanelBox, Bind(this, &Scene52::Scene52Hatch), "Scene52Hatch");
}

void Scene52::Scene52Hatch(const std::string& /*ComponentID*/) {
  // The key already reads "closed" while the screws are still coming out, so without this test a
  // tap would open the panel in the middle of the sequence.
  if (bManuallyLockScene) return;
  const std::string Panel = ReadKey(*this, "1_ElectronicDoorPuzzle", "locked");
  if (Panel == "locked") {
    UseOnLockedPanel();
  } else if (Panel == "closed") {
    OpenPanel();
  } else if (Panel == "open" || Panel == "solved") {
    TransitionToScene(24);
  }
}

// Only the complete screwdriver changes anything; no item, a part of the tool or a wrong item
// gives a message and leaves state and selection handling untouched.
void Scene52::UseOnLockedPanel() {
  const std::optional<std::string> Item = GetSelectedItemString();
  if (!Item) {
    ShowRemark(*this, "INGAMETEXT_60", 3.5);
    return;
  }
  if (*Item == "item_screwdriver" || *Item == "item_screwdriverbit") {
    ShowRemark(*this, "INGAMETEXT_776", 3.5);
    return;
  }
  if (*Item != "item_screwdrivercomplete") {
    AnimateMainLabelForBadItemUsage();
    return;
  }
  WriteKey(*this, "1_ElectronicDoorPuzzle", "closed");
  // The telephone hatch outside still needs the screwdriver.
  if (ReadKey(*this, "1_TelephoneHatch", "locked") == "locked") {
    DeselectItem();
  } else {
    RemoveSelectedItem();
  }
  if (SoundController* Sounds = SoundControllerRef.Get()) {
    Sounds->PlaySoundSequence({"sfx_action_screw_10", "sfx_action_screw_11", "sfx_action_screw_12",
                               "sfx_action_screw_13"},
                              0.4, 0.4, true, 0.6, false, 0.0, 1.25);
  }
  LockSceneTransition();
  bManuallyLockScene = true;
  Scene52UnscrewScrew(1);
}

// Handles one screw per call and schedules the next; the call past the last screw releases both
// locks. The interval outlasts the fade: screw 2 starts at 0.35, when screw 1 has been gone since
// 0.15.
void Scene52::Scene52UnscrewScrew(int Screw) {
  if (Screw > NumScrews) {
    UnlockSceneTransition();
    bManuallyLockScene = false;
    return;
  }
  FadeComponent(*this, "puzzlescrew" + std::to_string(Screw), 0.0, ScrewFadeTime);
  AfterDelay(*this, ScrewInterval, [this, Screw] { Scene52UnscrewScrew(Screw + 1); });
}

void Scene52::OpenPanel() {
  // Starts invisible above the closed picture, which stays until the fade has ended so that the
  // panel never disappears in between.
  LoadPicture(*this, LightSet(act1tunnel::IsPowerOn(*this)) + "puzzleopen.png", PanelBox, "puzzleopen", 0.0);
  PlaySound("sfx_latch_metal_03", 1.5);
  WriteKey(*this, "1_ElectronicDoorPuzzle", "open");
  bIsOpeningPanel = true;
  FadeComponent(*this, "puzzleopen", 1.0, 0.25);
}

void Scene52::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1TunnelScenes::OnTweenComplete(Obj, Key);
  // Other fades, such as those of the screws, must not remove the closed picture, hence the test
  // for the component as well as the flag.
  if (!bIsOpeningPanel || Key != ":modulate" || !IsComponent(*this, Obj, "puzzleopen")) return;
  bIsOpeningPanel = false;
  RemoveComponents(*this, {"puzzleclosed"});
}
