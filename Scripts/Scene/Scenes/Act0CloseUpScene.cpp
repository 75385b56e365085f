/*
 * Shows a language-dependent close-up picture when its element is tapped, optionally with a second
 * picture over it. A tap loads and shows both, a tap on the foreground may give a remark, and a
 * tap on the background fades the overlay out after a delay. Each handler asks the base class
 * first and stops if it refuses.
 */
#include "Scripts/Scene/Scenes/Act0CloseUpScene.h"

#include <utility>

#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

void Act0CloseUpScene::Ready() {
  BaseStoryElementScene::Ready();
  SetWorldEnvironmentForAct0();
}

// For scene 3, stem "storyelement" and language name "en" this gives "scene3_storyelement_en.png".
std::string Act0CloseUpScene::LanguagePicture(const std::string& Stem) const {
  return "scene" + std::to_string(SceneNum) + "_" + Stem + "_" + room::GetLanguageName(*this) + ".png";
}

void Act0CloseUpScene::SetCloseUpOverlay(Overlay Extra) {
  // Both entries are keyed by the ID, so they are written before Extra is moved from.
  StoryElementAlphas[Extra.ID] = 1.0;
  StoryElementShouldHandleTransitions[Extra.ID] = false;
  CloseUpOverlay = std::move(Extra);
}

void Act0CloseUpScene::LoadCloseUpAreas(const Vector4QVL& ForegroundBand) {
  BackgroundButton = room::LoadHotspot(
      *this, room::Box(0.0, 0.0, 1.0, 1.0), [this](const std::string& ID) { SceneStoryBackground(ID); },
      "SceneStoryBackground");
  ForegroundButton = room::LoadHotspot(
      *this, ForegroundBand, [this](const std::string& ID) { SceneStoryForeground(ID); }, "SceneStoryForeground");
  for (ButtonRectTapComponent* Area : {BackgroundButton.Get(), ForegroundButton.Get()}) {
    if (Area != nullptr) Area->LockInteraction();
  }
}

bool Act0CloseUpScene::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  // The picture is loaded again on the first opening of every visit.
  if (!StoryElementImage) SetupStoryElementImage(LanguagePicture("storyelement"));
  // The condition is asked again at each opening, so the overlay can follow the story's progress;
  // an overlay without a condition is not shown.
  if (CloseUpOverlay && CloseUpOverlay->ShouldShow && CloseUpOverlay->ShouldShow()) {
    AddAdditionalStoryElementImage(CloseUpOverlay->FileName, CloseUpOverlay->ID, CloseUpOverlay->Where);
    room::FadeComponent(*this, CloseUpOverlay->ID, 1.0, CloseUpOverlay->FadeInShare * StoryElementTransitionTime);
  }
  ShowOrHideStoryElement(true);
  if (!CloseUpSound.empty()) PlaySound(CloseUpSound, CloseUpSoundVolume);
  return true;
}

bool Act0CloseUpScene::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  if (ForegroundRemark) {
    AnimateMainLabel(ForegroundRemark->Text, ForegroundRemark->Seconds, ForegroundRemark->TextForNotEnglish,
                     ForegroundRemark->bEnglishOnly);
  }
  return true;
}

bool Act0CloseUpScene::SceneStoryBackground(const std::string& ComponentID, bool bShouldFadeAdditionalStoryElements) {
  if (!BaseStoryElementScene::SceneStoryBackground(ComponentID, bShouldFadeAdditionalStoryElements)) return false;
  if (CloseUpOverlay) {
    // The delayed call gets its own copies and so does not depend on CloseUpOverlay still holding
    // the same overlay. With a transition time of 2 seconds, a delay share of 0.25 and a fade
    // share of 0.5, the fade starts after 0.5 seconds and lasts 1.
    const std::string ID = CloseUpOverlay->ID;
    const double FadeTime = CloseUpOverlay->FadeOutShare * StoryElementTransitionTime;
    room::AfterDelay(*this, CloseUpOverlay->CloseDelayShare * StoryElementTransitionTime,
                     [this, ID, FadeTime] { room::FadeComponent(*this, ID, 0.0, FadeTime); });
  }
  return true;
}
