/*
 * Shows the fuse box up close and moves the saved key 1_Fusebox from closed through unlocked to
 * open. Both tap areas lead to Scene40FuseBox, which uses the key item or calls
 * Scene40OpenFusebox. The latter locks the transitions and fades the open box in; OnTweenComplete
 * then calls FinishOpeningFusebox, which unlocks them and clears away the closed box. With the box
 * open or the power on, the way on is the hotspot to scene 45.
 */
#include "Scripts/Scene/Scenes/Scene41.h"

#include <optional>

#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

namespace {

const Vector4QVL BoxDoor = Box(0.3, 0.1, 0.7, 0.9);
const Vector4QVL BoxLock = Box(0.6, 0.45, 0.68, 0.6);
const Vector4QVL FuseBox = Box(0.42, 0.3, 0.58, 0.7);
const Vector4QVL SparkBox = Box(0.44, 0.35, 0.56, 0.55);
constexpr double OpenFadeTime = 0.5;

}  // namespace

Scene41::Scene41() {
  SceneNum = 41;
  BackSceneNum = 40;
  bShouldAutoLoadImage = false;
  HighARMaxGlobalShiftY = -0.03;
}

void Scene41::Ready() {
  BaseAct1TunnelScenes::Ready();
  if (act1tunnel::IsPowerOn(*this)) {
    LoadLitRoom();
  } else {
    LoadDarkRoom();
  }
}

void Scene41::LoadLitRoom() {
  // Scene 45 leads back here with the power on only if the power came on during that visit; had it
  // been on at entry, its way back would be 40. So this is the moment to switch the flashlight
  // item off.
  if (CameFromWhichScene == 45) act1tunnel::SwapFlashlight(*this, "item_flashlight_on", "item_flashlight_off");
  LoadBasePicture(*this, "scene41_lightson.png");
  LoadPuzzleHotspot();
  PlayPositionSound("ambience_buzzinglights_03", {0.45, 0.5}, 0.175, true, 0.5);
}

void Scene41::LoadDarkRoom() {
  const std::string Fusebox = ReadKey(*this, "1_Fusebox", "closed");
  if (Fusebox == "closed" || Fusebox == "unlocked") {
    LoadBasePicture(*this, "scene41_lightsoff_fuseboxclosed.png", "Base_fuseboxclosed");
    LoadPicture(*this, "scene41_text_" + GetLanguageName(*this) + ".png", Box(0.4, 0.2, 0.6, 0.3), "text");
    LoadItemTarget(*this, BoxDoor, Bind(this, &Scene41::Scene40FuseBox), "Scene40FuseBox");
    LoadItemTarget(*this, BoxLock, Bind(this, &Scene41::Scene40FuseBox), "Scene40FuseBoxLock");
  } else {
    LoadBasePicture(*this, "scene41_lightsoff_fuseboxopen.png", "Base_fuseboxopen");
    LoadPuzzleHotspot();
    if (ReadKey(*this, "1_FirstFuse", "placed") == "placed") {
      LoadPicture(*this, "scene41_lightsoff_fusedamaged.png", FuseBox, "fusedamaged");
      act1tunnel::StartSparks(*this, SparkBox, true);
    } else if (ReadKey(*this, "1_Fuse", "no") == "placed") {
      LoadPicture(*this, "scene41_lightsoff_fusereplaced.png", FuseBox, "fusereplaced");
    }
  }
  act1tunnel::StartFlashlightFlicker(*this);
}

void Scene41::LoadPuzzleHotspot() { LoadExit(*this, FuseBox, 45, "Scene40ToPuzzle"); }

void Scene41::Scene40FuseBox(const std::string& /*ComponentID*/) {
  const std::string Fusebox = ReadKey(*this, "1_Fusebox", "closed");
  // The tap that uses the key only unlocks the box; the next one opens it, whatever item is
  // selected then.
  if (Fusebox == "unlocked") {
    Scene40OpenFusebox();
    return;
  }
  if (Fusebox != "closed") return;
  const std::optional<std::string> Item = GetSelectedItemString();
  if (!Item) {
    ShowRemark(*this, "INGAMETEXT_22", 3.9, "It's locked. I need a key to open it.");
  } else if (*Item == "item_fuseboxkey") {
    RemoveSelectedItem();
    PlaySound("sfx_door_unlock_02", 0.95);
    WriteKey(*this, "1_Fusebox", "unlocked");
  } else {
    AnimateMainLabelForBadItemUsage();
  }
}

void Scene41::Scene40OpenFusebox() {
  LockSceneTransition();
  bIsOpeningFusebox = true;
  // Written before the fade: both old tap areas stay until FinishOpeningFusebox, and a tap on them
  // in the meantime reads open and does nothing, so the opening cannot start twice.
  WriteKey(*this, "1_Fusebox", "open");
  LoadBasePicture(*this, "scene41_lightsoff_fuseboxopen.png", "Base_fuseboxopen", 0.0);
  LoadPicture(*this, "scene41_lightsoff_fusedamaged.png", FuseBox, "fusedamaged", 0.0);
  FadeComponent(*this, "Base_fuseboxopen", 1.0, OpenFadeTime);
  FadeComponent(*this, "fusedamaged", 1.0, OpenFadeTime);
  LoadPuzzleHotspot();
  act1tunnel::StartSparks(*this, SparkBox, true);
  AfterDelay(*this, 0.15, [this] { PlaySound("sfx_hatch_metalopen_03", 0.5); });
  // Without the picture no fade would ever give the transitions back.
  if (!DoesComponentExistByName("Base_fuseboxopen")) FinishOpeningFusebox();
}

void Scene41::FinishOpeningFusebox() {
  bIsOpeningFusebox = false;
  UnlockSceneTransition();
  for (const char* ID : {"Base_fuseboxclosed", "Scene40FuseBox", "Scene40FuseBoxLock", "text"}) {
    RemoveComponents(*this, {ID});
  }
}

void Scene41::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseAct1TunnelScenes::OnTweenComplete(Obj, Key);
  // Two pictures fade at the same time, but only the end of the box's own fade counts. The flag
  // keeps a later fade of that picture from unlocking the transitions again.
  if (bIsOpeningFusebox && Key == ":modulate" && IsComponent(*this, Obj, "Base_fuseboxopen")) FinishOpeningFusebox();
}
