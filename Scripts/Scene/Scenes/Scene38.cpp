/*
 * Shows the locker closed or open according to its key and runs the note inside it as a story
 * element with an extra hair pin overlay. The note's picture is created on the first opening and
 * reused afterwards, while this class fades the pin overlay itself and locks or unlocks the pin's
 * tap area along with the note. The flashlight and the pin each have a key that stays "no" until
 * the item has been taken, and that key decides which pictures and areas are used.
 */
#include "Scripts/Scene/Scenes/Scene38.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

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
  const bool bLockerOpen = room::IsKey(*this, "1_Locker", "open");
  if (!bLockerOpen) {
    // These limits apply only to the closed locker, so they cannot be fixed in the constructor,
    // and they have to be set before the offset is computed from them.
    HighARMaxGlobalShiftY = -0.03;
    HighARMaxOffsetBiasY = 0.65;
    SetScreenOffsetForHighAR();
  }
  // LightPrefix reads this flag, so it has to be set before the first file name is built.
  bLightsOn = act1office::IsPowerOn(*this);
  if (bLightsOn) Act1Back::PlayBuzzingLights(*this, 1.0);
  // The joystick lock has just opened the locker.
  if (CameFromWhichScene == 53 && bLockerOpen) PlaySound("sfx_door_locker_03", 0.4);
  const std::string Prefix = LightPrefix();
  room::LoadBasePicture(*this, Prefix + ".png", bLightsOn ? "Base_poweron" : "Base_poweroff");
  if (bLockerOpen) {
    room::LoadPicture(*this, Prefix + "_lockeropen.png", LockerRect, "lockeropen");
    if (room::IsKey(*this, "1_Flashlight", "no")) {
      room::LoadPicture(*this, Prefix + "_flashlight.png", FlashlightRect, "flashlight");
    }
    if (room::IsKey(*this, "1_HairPin", "no")) {
      room::LoadPicture(*this, Prefix + "_hairpin.png", HairPinRect, "hairpin");
    }
  } else {
    room::LoadPicture(*this, Prefix + "_lockerclosed.png", LockerRect, "lockerclosed");
  }
  LoadHotspots(bLockerOpen);
}

// An open locker offers the flashlight and the note, a closed one only its lock. The areas for the
// open note are created in both cases.
void Scene38::LoadHotspots(bool bLockerOpen) {
  if (bLockerOpen) {
    room::LoadHotspot(*this, FlashlightRect, [this](const std::string& ID) { Scene37Flashlight(ID); },
                      "Scene37Flashlight");
    room::LoadHotspot(*this, NoteRect, [this](const std::string& ID) { TapOnSceneStoryElement(ID); },
                      "TapOnSceneStoryElement");
  } else {
    room::LoadHotspot(*this, LockRect, [this](const std::string& ID) { Scene38To53(ID); }, "Scene38To53");
  }
  BackgroundButton = room::LoadHotspot(
      *this, BackgroundArea, [this](const std::string& ID) { SceneStoryBackground(ID); }, "SceneStoryBackground");
  ForegroundButton = room::LoadHotspot(
      *this, ForegroundArea, [this](const std::string& ID) { SceneStoryForeground(ID); }, "SceneStoryForeground");
  // Both areas begin locked. The background one covers the whole screen and would otherwise
  // compete with the locker's own areas while the note is closed.
  Act1Back::LockArea(*this, "SceneStoryBackground", true);
  Act1Back::LockArea(*this, "SceneStoryForeground", true);
  // Once the pin is taken this area is not created at all, which is why the callers of
  // SetHairPinAreaLocked check the key first.
  if (room::IsKey(*this, "1_HairPin", "no")) {
    room::LoadHotspot(*this, OpenNoteHairPinRect, [this](const std::string& ID) { Scene38HairPin(ID); }, HairPinAreaID);
    Act1Back::LockArea(*this, HairPinAreaID, true);
  }
}

void Scene38::Scene38To53(const std::string& /*ComponentID*/) { TransitionToScene(53); }

void Scene38::Scene37Flashlight(const std::string& /*ComponentID*/) {
  // The area stays after the flashlight is gone and then answers with a remark.
  if (!room::IsKey(*this, "1_Flashlight", "no")) {
    AnimateMainLabel("Nothing else in the locker I could use.", 3.5, "INGAMETEXT_314");
    return;
  }
  // If the item cannot be taken, the picture and the key stay as they are and the player can try
  // again.
  if (!TakeItem("item_flashlight_off")) return;
  RemoveComponentByName("flashlight");
  room::WriteKey(*this, "1_Flashlight", "yes");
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

// Opens the note if the base class allows it. The pin's area is unlocked and its overlay faded in
// only while the pin is still there.
bool Scene38::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  const bool bHairPinThere = room::IsKey(*this, "1_HairPin", "no");
  // Later openings skip this block, so the overlay has to be added together with the note's image.
  if (!StoryElementImage) {
    SetupStoryElementImage(LightPrefix() + "_storyelement.png");
    if (bHairPinThere) {
      AddAdditionalStoryElementImage(LightPrefix() + "_storyelement_hairpin.png", HairPinOverlayID,
                                     OpenNoteHairPinRect);
      // The overlay is kept out of the shared transitions because it is faded separately, here and
      // in SceneStoryBackground.
      StoryElementShouldHandleTransitions[HairPinOverlayID] = false;
      StoryElementAlphas[HairPinOverlayID] = 1.0;
    }
  }
  ShowOrHideStoryElement(true);
  if (bHairPinThere) SetHairPinAreaLocked(false);
  PlaySound("sfx_paper_crumple_02", 0.75);
  if (bHairPinThere) room::FadeComponent(*this, HairPinOverlayID, 1.0, OverlayFadeTime);
  room::MarkSeen(*this, "1_LockerNoteSeen");
  return true;
}

bool Scene38::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  AnimateMainLabel("INGAMETEXT_763", 3.75);
  return true;
}

// Closes the note. The pin's area has to be locked again, or the pin could still be tapped where
// the note was.
bool Scene38::SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements) {
  if (!BaseStoryElementScene::SceneStoryBackground(ComponentID, bShouldFadeAdditionalStoryElements)) return false;
  if (room::IsKey(*this, "1_HairPin", "no")) {
    room::FadeComponent(*this, HairPinOverlayID, 0.0, OverlayFadeTime);
    SetHairPinAreaLocked(true);
  }
  return true;
}

void Scene38::Scene38HairPin(const std::string& /*ComponentID*/) {
  const ImageComponent* Note = StoryElementImage.Get();
  // The image is null until the note has been opened once, and its alpha stays below 0.99 for most
  // of the fade. A tap at alpha 0.5, for example, does nothing.
  if (!room::IsKey(*this, "1_HairPin", "no") || Note == nullptr || Note->GetComponentAlpha() < 0.99) return;
  if (!TakeItem("item_hairpin")) return;
  PlaySound("sfx_item_takesmall_04", 0.75);
  // The pin goes in three places: its tap area, its overlay on the note and its picture in the
  // locker.
  for (const char* ID : {HairPinAreaID, HairPinOverlayID, "hairpin"}) {
    if (DoesComponentExistByName(ID)) RemoveComponentByName(ID);
  }
  room::WriteKey(*this, "1_HairPin", "yes");
  AnimateMainLabel("INGAMETEXT_764", 3.8);
}
