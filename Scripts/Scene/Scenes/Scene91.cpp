/*
 * Draws the fax machine from two facts, the power and 1_FaxMachine ("no", "half" or "yes"), and
 * prints the rest of the fax. Scene91FaxMachineButton saves "yes", starts the sound and schedules
 * ShowFullFaxPaper, which fades the full sheet in and the half one out; OnTweenComplete then
 * removes the half sheet and ends the lock. bShouldBlinkLight links the button to the blink
 * callback made in Ready. The close-up areas are made in Ready for a finished fax, otherwise at
 * the press.
 */
#include "Scripts/Scene/Scenes/Scene91.h"

#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/Scenes/Act1BackRooms.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Ref;

namespace {

// One ID in every language; the files carry the language.
constexpr const char* FaxHalfID = "lightson_faxhalf_English";
constexpr const char* FaxFullID = "lightson_faxfull_English";
constexpr const char* GreenLightID = "lightson_greenbutton";

const Vector4QVL MachineArea{0.1, 1.0 / 0.9, 0.15, 1.0 / 0.95};
const Vector4QVL GreenButtonRect{0.66, 1.0 / 0.72, 0.6, 1.0 / 0.68};
const Vector4QVL FaxHalfRect{0.3, 1.0 / 0.62, 0.12, 1.0 / 0.45};
const Vector4QVL FaxFullRect{0.3, 1.0 / 0.62, 0.02, 1.0 / 0.45};
const Vector4QVL ScreenMessageRect{0.66, 1.0 / 0.8, 0.48, 1.0 / 0.56};
const Vector4QVL BackgroundArea{0.0, 1.0, 0.0, 1.0};
const Vector4QVL ForegroundArea{0.22, 1.0 / 0.78, 0.0, 1.0};

}  // namespace

Scene91::Scene91() : BaseStoryElementScene("Scene91") {
  SceneNum = 91;
  BackSceneNum = 35;
  // Ready picks the lit or the dark base picture, so none is loaded automatically.
  bShouldAutoLoadImage = false;
  HighARMaxOffsetBiasY = 0.625;
  HighARMaxGlobalShiftY = -0.0275;
  HighARMaxGlobalShiftX = 0.05;
}

std::string Scene91::LanguageFile(const std::string& Stem) const {
  return Stem + room::GetLanguageName(*this) + ".png";
}

void Scene91::Ready() {
  BaseStoryElementScene::Ready();
  const bool bLightsOn = act1office::IsPowerOn(*this);
  const bool bFaxHalf = room::IsKey(*this, "1_FaxMachine", "half");
  const bool bFaxFull = room::IsKey(*this, "1_FaxMachine", "yes");
  if (bLightsOn) {
    Act1Back::PlayBuzzingLights(*this, Act1Back::CoffeeCornerPitch);
    room::LoadBasePicture(*this, "scene91_lightson.png", "Base_lightson");
    if (bFaxHalf) {
      Ref<ImageComponent> GreenLight =
          room::LoadPicture(*this, "scene91_lightson_greenbutton.png", GreenButtonRect, GreenLightID);
      if (ImageComponent* Light = GreenLight.Get()) Light->SetComponentAlpha(1.0);
      // Returning true keeps the blinking going; once the button has cleared bShouldBlinkLight,
      // the next step leaves the light dark and ends it.
      Act1Back::StartBlink(*this, GreenLight, [this, GreenLight](int /*Step*/) {
        if (bShouldBlinkLight) return true;
        if (ImageComponent* Light = GreenLight.Get()) Light->SetComponentAlpha(0.0);
        return false;
      });
      room::LoadPicture(*this, LanguageFile("scene91_lightson_faxhalf_"), FaxHalfRect, FaxHalfID);
      room::LoadPicture(*this, "scene91_lightson_screenmessage.png", ScreenMessageRect, "lightson_screenmessage");
    } else if (bFaxFull) {
      room::LoadPicture(*this, LanguageFile("scene91_lightson_faxfull_"), FaxFullRect, FaxFullID);
      room::LoadPicture(*this, "scene91_lightson_screenmessage.png", ScreenMessageRect, "lightson_screenmessage");
    }
  } else {
    room::LoadBasePicture(*this, "scene91_lightsoff.png", "Base_lightsoff");
    room::LoadPicture(*this, LanguageFile("scene91_lightsoff_faxhalf_"), FaxHalfRect, "lightsoff_faxhalf");
  }
  room::LoadHotspot(*this, MachineArea, [this](const std::string& ID) { Scene91FaxMachine(ID); }, "Scene91FaxMachine");
  // These two lie over the machine's area and are made after it, so that they get the tap first.
  if (bLightsOn && bFaxHalf) {
    room::LoadHotspot(*this, FaxHalfRect, [this](const std::string& ID) { Scene91FaxHalf(ID); }, "Scene91FaxHalf");
    room::LoadHotspot(*this, GreenButtonRect, [this](const std::string& ID) { Scene91FaxMachineButton(ID); },
                      "Scene91FaxMachineButton");
  }
  if (bLightsOn && bFaxFull) LoadCloseUpAreas();
}

// Runs at most once per visit: Ready calls it for a finished fax, the button for one it has just
// set to "yes", and the button's own check fails if the fax was finished already.
void Scene91::LoadCloseUpAreas() {
  room::LoadHotspot(*this, FaxFullRect, [this](const std::string& ID) { TapOnSceneStoryElement(ID); },
                    "TapOnSceneStoryElement");
  BackgroundButton = room::LoadHotspot(
      *this, BackgroundArea, [this](const std::string& ID) { SceneStoryBackground(ID); }, "SceneStoryBackground");
  ForegroundButton = room::LoadHotspot(
      *this, ForegroundArea, [this](const std::string& ID) { SceneStoryForeground(ID); }, "SceneStoryForeground");
  for (const Ref<ButtonRectTapComponent>& Each : {BackgroundButton, ForegroundButton}) {
    // Both areas span the picture or much of it and would take taps meant for the machine, so they
    // start locked.
    if (ButtonRectTapComponent* Area = Each.Get()) Area->LockInteraction();
  }
}

// Speaks in two cases only: while 1_FaxMachine is "no", and with a half fax while the power is
// off. With the power on and a half fax it stays silent, since the button is then the way on.
void Scene91::Scene91FaxMachine(const std::string& /*ComponentID*/) {
  if (room::IsKey(*this, "1_FaxMachine", "no")) {
    AnimateMainLabel("This old fax machine takes its time. Whatever it prints, it prints slowly.", 3.5,
                     "INGAMETEXT_801");
  } else if (room::IsKey(*this, "1_FaxMachine", "half") && !act1office::IsPowerOn(*this)) {
    AnimateMainLabel("INGAMETEXT_762", 4.5);
  }
}

void Scene91::Scene91FaxHalf(const std::string& /*ComponentID*/) {}

void Scene91::Scene91FaxMachineButton(const std::string& /*ComponentID*/) {
  // Saving "yes" below makes a second press end here, so the printing cannot be started twice.
  if (!act1office::IsPowerOn(*this) || !room::IsKey(*this, "1_FaxMachine", "half")) return;
  // Held through the delay and the fade, 0.95 + 0.99 = 1.94, until OnTweenComplete clears it.
  bManuallyLockScene = true;
  room::WriteKey(*this, "1_FaxMachine", "yes");
  PlaySound("sfx_misc_faxmachine_02", 0.35);
  LoadCloseUpAreas();
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, FullFaxDelay, [this] {
      // The scene may have been left by the time the delay ends.
      if (!bSceneIsDeleted) ShowFullFaxPaper();
    });
  }
  bShouldBlinkLight = false;
}

void Scene91::ShowFullFaxPaper() {
  ImageComponent* Full =
      room::LoadPicture(*this, LanguageFile("scene91_lightson_faxfull_"), FaxFullRect, FaxFullID).Get();
  // Without a picture there is no fade whose end could clear the lock in OnTweenComplete, so it is
  // cleared here.
  if (Full == nullptr) {
    bManuallyLockScene = false;
    return;
  }
  Full->SetComponentAlpha(0.0);
  Act1Back::FadeAlpha(*this, Ref<BaseComponent>(Full), 1.0, FullFaxFadeTime);
  // The half sheet is only faded here; it is removed once the full one has fully appeared.
  room::FadeComponent(*this, FaxHalfID, 0.0, FullFaxFadeTime);
  // A close-up opened during the printing stays above the new paper.
  if (ImageComponent* CloseUp = StoryElementImage.Get()) CloseUp->RaiseComponent();
}

bool Scene91::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  // Made at the first opening, in the current language, and reused by later ones.
  if (!StoryElementImage) SetupStoryElementImage(LanguageFile("scene91_lightson_storyelement_"));
  ShowOrHideStoryElement(true);
  PlaySound("sfx_paper_pickup_02", 0.3);
  return true;
}

bool Scene91::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  AnimateMainLabel("INGAMETEXT_802", 4.2);
  return true;
}

void Scene91::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BaseStoryElementScene::OnTweenComplete(Obj, Key);
  // Only the full sheet's fade counts; other fades in this scene, such as the half sheet's, must
  // not clear the lock.
  if (!room::IsFadeOf(*this, Obj, Key, FaxFullID)) return;
  if (DoesComponentExistByName(FaxHalfID)) RemoveComponentByName(FaxHalfID);
  bManuallyLockScene = false;
}
