#include "Scripts/Scene/InGameUI/HintUI.h"

#include "Platform/Core/Log.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"

HintUI::HintUI() : BaseInGameUIPopupScene("HintUI") {
  BlackRectTargetAlpha = 0.5;
  FadeTime = 0.35;
}

void HintUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  SetZIndex(DrawOrder);
}

void HintUI::LoadHint(const std::string& PassedHintImagePrefix, int PassedNumberOfHints, bool bPassedSolveOnEnd,
                      bool bPassedIsCBHint) {
  HintImagePrefix = PassedHintImagePrefix;
  NumberOfHints = PassedNumberOfHints;
  bSolveOnEnd = bPassedSolveOnEnd;
  bHintIsCB = bPassedIsCBHint;
  CurrentHintNumber = 1;
  bHintsAreLoaded = true;
  // While a fade runs the window keeps fading; it shows the new set from its first picture.
  FadeInWindow();
}

std::string HintUI::GetHintImagePath(int HintNumber) const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  const bool bUseCB = bHintIsCB && Store != nullptr && Store->IsColorBlindEnable();
  return GetAssetPath() + "InGame/Hints/" + HintImagePrefix + std::to_string(HintNumber) + (bUseCB ? "_cb" : "") +
         ".png";
}

void HintUI::CallSolvedPuzzleOnSceneReference() {
  if (!bSolveOnEnd) {
    platform::Log::Line("WARNING: not bSolveOnEnd for CallSolvedPuzzleOnSceneReference");
    return;
  }
  // The scene manager makes sure a puzzle is loaded before anything is solved.
  if (SceneManager* Scenes = RequireSceneManager("CallSolvedPuzzleOnSceneReference")) {
    Scenes->CallSolvePuzzleOnCurrentScene();
  }
}
