/*
 * Opens and closes a desk paper's full-screen picture together with a patch that this class fades
 * itself. Each tap handler asks the base class first and does its own work only if the base
 * accepts the tap. Opening loads what is still missing, fades it in and marks the paper as seen;
 * closing fades the patch on its own timing. CreateCloseUpButtons has to run during the scene's
 * setup, as the taps on the open picture arrive through its two areas.
 */
#include "Scripts/Scene/Scenes/Act1DeskCloseUpScene.h"

#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using namespace room;

void Act1DeskCloseUpScene::Ready() {
  BaseStoryElementScene::Ready();
  // Close-ups are not on the indoor base, so they light themselves.
  SetWorldEnvironmentForAct1Interior();
}

void Act1DeskCloseUpScene::CreateCloseUpButtons() {
  BackgroundButton = LoadHotspot(*this, Box(0.0, 0.0, 1.0, 1.0),
                                 [this](const std::string& ID) { SceneStoryBackground(ID); }, "SceneStoryBackground");
  ForegroundButton = LoadHotspot(*this, Box(0.3, 0.0, 0.7, 1.0),
                                 [this](const std::string& ID) { SceneStoryForeground(ID); }, "SceneStoryForeground");
  // Both areas start locked, since the full-screen one would otherwise catch taps meant for the
  // desk while the picture is closed.
  if (ButtonRectTapComponent* Button = BackgroundButton.Get()) Button->LockInteraction();
  if (ButtonRectTapComponent* Button = ForegroundButton.Get()) Button->LockInteraction();
}

bool Act1DeskCloseUpScene::TapOnSceneStoryElement(const std::string& ComponentID) {
  if (!BaseStoryElementScene::TapOnSceneStoryElement(ComponentID)) return false;
  // The picture is loaded at the first opening and reused at later ones.
  if (StoryElementImage.Get() == nullptr) SetupStoryElementImage(StoryElementFile);
  if (IsKey(*this, PatchKey, "open")) {
    if (!DoesComponentExistByName(PatchID)) {
      // Both entries are set before the image is added, so they are in place when the base takes
      // it over; false leaves the patch's fades to this class.
      StoryElementAlphas[PatchID] = 1.0;
      StoryElementShouldHandleTransitions[PatchID] = false;
      AddAdditionalStoryElementImage(PatchFile, PatchID, PatchRect);
    }
    // The share scales the close-up's own time: with a transition of 2.0 s, a share of 0.5 fades
    // the patch in over 1.0 s.
    FadeComponent(*this, PatchID, 1.0, PatchFadeInShare * StoryElementTransitionTime);
  }
  ShowOrHideStoryElement(true);
  PlaySound(OpenSound, OpenSoundVolume);
  MarkSeen(*this, SeenKey);
  return true;
}

bool Act1DeskCloseUpScene::SceneStoryForeground(const std::string& ComponentID) {
  if (!BaseStoryElementScene::SceneStoryForeground(ComponentID)) return false;
  ShowRemark(*this, RemarkKey, RemarkTime);
  return true;
}

bool Act1DeskCloseUpScene::SceneStoryBackground(const std::string& ComponentID,
                                                bool bShouldFadeAdditionalStoryElements) {
  if (!BaseStoryElementScene::SceneStoryBackground(ComponentID, bShouldFadeAdditionalStoryElements)) return false;
  // Tests for the component and not for PatchKey, so a patch made at an earlier opening is covered
  // too.
  if (DoesComponentExistByName(PatchID)) {
    // The delay and the fade run one after the other, so shares that add up to 1.0 end the patch
    // with the transition. With 2.0 s and shares of 0.8 and 0.2 it waits 1.6 s and fades for 0.4
    // s.
    AfterDelay(*this, PatchFadeOutDelayShare * StoryElementTransitionTime, [this] {
      FadeComponent(*this, PatchID, 0.0, PatchFadeOutShare * StoryElementTransitionTime);
    });
  }
  return true;
}
