#include "Scripts/Scene/Scenes/Scene38.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"

using platform::Log;
using platform::Ref;

namespace {

const Vector4QVL LockRect{0.55, 1.0 / 0.68, 0.42, 1.0 / 0.6};
const Vector4QVL LockerRect{0.2, 1.0 / 0.8, 0.0, 1.0};
const Vector4QVL FlashlightRect{0.3, 1.0 / 0.55, 0.62, 1.0 / 0.78};
const Vector4QVL HairPinRect{0.58, 1.0 / 0.64, 0.3, 1.0 / 0.36};
const Vector4QVL NoteRect{0.56, 1.0 / 0.72, 0.22, 1.0 / 0.5};
const Vector4QVL BackgroundArea{0.0, 1.0, 0.0, 1.0};
const Vector4QVL ForegroundArea{0.25, 1.0 / 0.75, 0.05, 1.0 / 0.95};
const Vector4QVL OpenNoteHairPinRect{0.6, 1.0 / 0.7, 0.1, 1.0 / 0.35};

constexpr double OverlayFadeTime = 0.25;

}  // namespace

Scene38::Scene38() : BaseStoryElementScene("Scene38") {
  SceneNum = 38;
  BackSceneNum = 37;
  bShouldAutoLoadImage = false;
}

std::string Scene38::LightPrefix() const { return bLightsOn ? "scene38_lightson" : "scene38_lightsoff"; }

void Scene38::Ready() {
  BaseStoryElementScene::Ready();
  SetWorldEnvironmentForAct1Interior();
  const bool bLockerOpen = Act1Back::MainKeyIs(*this, "1_Locker", "open");
  if (!bLockerOpen) {
    HighARMaxGlobalShiftY = -0.03;
    HighARMaxOffsetBiasY = 0.65;
    SetScreenOffsetForHighAR();
  }
  bLightsOn = Act1Back::IsPowerOn(*this);
  if (bLightsOn) Act1Back::PlayBuzzingLights(*this, 1.0);
  // The joystick lock has just opened the locker.
  if (CameFromWhichScene == 53 && bLockerOpen) PlaySound("sfx_door_locker_03", 0.4);
  const std::string Prefix = LightPrefix();
  Act1Back::LoadBase(*this, Prefix + ".png", bLightsOn ? "Base_poweron" : "Base_poweroff");
  if (bLockerOpen) {
    Act1Back::LoadPicture(*this, Prefix + "_lockeropen.png", "lockeropen", LockerRect);
    if (Act1Back::MainKeyIs(*this, "1_Flashlight", "no")) {
      Act1Back::LoadPicture(*this, Prefix + "_flashlight.png", "flashlight", FlashlightRect);
    }
    if (Act1Back::MainKeyIs(*this, "1_HairPin", "no")) {
      Act1Back::LoadPicture(*this, Prefix + "_hairpin.png", "hairpin", HairPinRect);
    }
  } else {
    Act1Back::LoadPicture(*this, Prefix + "_lockerclosed.png", "lockerclosed", LockerRect);
  }
  LoadHotspots(bLockerOpen);
}

void Scene38::LoadHotspots(bool bLockerOpen) {
  if (bLockerOpen) {
    Act1Back::LoadTap(*this, FlashlightRect, "Scene37Flashlight",
                      [this](const std::string& ID) { Scene37Flashlight(ID); });
    Act1Back::LoadTap(*this, NoteRect, "TapOnSceneStoryElement",
                      [this](const std::string& ID) { TapOnSceneStoryElement(ID); });
  } else {
    Act1Back::LoadTap(*this, LockRect, "Scene38To53", [this](const std::string& ID) { Scene38To53(ID); });
  }
  BackgroundButton = Act1Back::LoadTap(*this, BackgroundArea, "SceneStoryBackground",
                                       [this](const std::string& ID) { SceneStoryBackground(ID); });
  ForegroundButton = Act1Back::LoadTap(*this, ForegroundArea, "SceneStoryForeground",
                                       [this](const std::string& ID) { SceneStoryForeground(ID); });
  Act1Back::LockArea(*this, "SceneStoryBackground", true);
  Act1Back::LockArea(*this, "SceneStoryForeground", true);
  if (Act1Back::MainKeyIs(*this, "1_HairPin", "no")) {
    Act1Back::LoadTap(*this, OpenNoteHairPinRect, HairPinAreaID, [this](const std::string& ID) { Scene38HairPin(ID); });
    Act1Back::LockArea(*this, HairPinAreaID, true);
  }
}

void Scene38::Scene38To53(const std::string& /*ComponentID*/) { TransitionToScene(53); }

void Scene38::Scene37Flashlight(const std::string& /*ComponentID*/) {
  if (!Act1Back::MainKeyIs(*this, "1_Flashlight", "no")) {
    AnimateMainLabel("Nothing else in the locker I could use.", 3.5, "INGAMETEXT_314");
    return;
  }
  if (!TakeItem("item_flashlight_off")) return;
  RemoveComponentByName("flashlight");
  Act1Back::SetMainKey(*this, "1_Flashlight", "yes");
  PlaySound("sfx_item_takeequipment_06", 0.5);
  AnimateMainLabel("A flashlight. That will come in handy if the lights go out again.", 3.9, "INGAMETEXT_647");
}

void Scene38::SetHairPinAreaLocked(bool bLocked) {
  if (GetComponentByName(HairPinAreaID) == nullptr) {
    Log::Line("WARNING: HairPinButton == null or not is_instance_valid(HairPinButton)");
    return;
  }
  Act1Back::LockArea(*this, HairPinAreaID, bLocked);
}

bool Scene38::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  const bool bHairPinThere = Act1Back::MainKeyIs(*this, "1_HairPin", "no");
  if (!StoryElementImage) {
    SetupStoryElementImage(LightPrefix() + "_storyelement.png");
    if (bHairPinThere) {
      AddAdditionalStoryElementImage(LightPrefix() + "_storyelement_hairpin.png", HairPinOverlayID,
                                     OpenNoteHairPinRect);
      StoryElementShouldHandleTransitions[HairPinOverlayID] = false;
      StoryElementAlphas[HairPinOverlayID] = 1.0;
    }
  }
  ShowOrHideStoryElement(true);
  if (bHairPinThere) SetHairPinAreaLocked(false);
  PlaySound("sfx_paper_crumple_02", 0.75);
  if (bHairPinThere) Act1Back::FadeAlpha(*this, HairPinOverlayID, 1.0, OverlayFadeTime);
  Act1Back::MarkSeen(*this, "1_LockerNoteSeen");
  return true;
}

bool Scene38::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  AnimateMainLabel("INGAMETEXT_763", 3.75);
  return true;
}

bool Scene38::SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements) {
  if (!BaseStoryElementScene::SceneStoryBackground(ComponentID, bShouldFadeAdditionalStoryElements)) return false;
  if (Act1Back::MainKeyIs(*this, "1_HairPin", "no")) {
    Act1Back::FadeAlpha(*this, HairPinOverlayID, 0.0, OverlayFadeTime);
    SetHairPinAreaLocked(true);
  }
  return true;
}

void Scene38::Scene38HairPin(const std::string& /*ComponentID*/) {
  const ImageComponent* Note = StoryElementImage.Get();
  if (!Act1Back::MainKeyIs(*this, "1_HairPin", "no") || Note == nullptr || Note->GetComponentAlpha() < 0.99) return;
  if (!TakeItem("item_hairpin")) return;
  PlaySound("sfx_item_takesmall_04", 0.75);
  for (const char* ID : {HairPinAreaID, HairPinOverlayID, "hairpin"}) {
    if (DoesComponentExistByName(ID)) RemoveComponentByName(ID);
  }
  Act1Back::SetMainKey(*this, "1_HairPin", "yes");
  AnimateMainLabel("INGAMETEXT_764", 3.8);
}
