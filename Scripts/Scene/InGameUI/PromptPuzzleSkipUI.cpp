/*
 * Asks whether to skip a puzzle and, on yes, hands the solving to the scene manager. The manager
 * is looked up at creation and again on a yes press if it was still null then.
 */
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Manager/InGame/SceneManager.h"

using platform::Log;

PromptPuzzleSkipUI::PromptPuzzleSkipUI() : PromptUI("PromptPuzzleSkipUI", 2) {}

void PromptPuzzleSkipUI::Ready() {
  PromptUI::Ready();
  SetZIndex(DrawOrder);
  SetBlackRectAlpha(0.55);
  SetPromptText("PUZZLE_SKIP_TITLE", "PUZZLE_SKIP_TEXT", {"YES_TEXT", "NO_TEXT"});
  if (const BaseLevel* Level = BaseLevel::Of(*this)) SceneManagerRef = Level->SceneManagerNode;
}

SceneManager* PromptPuzzleSkipUI::FetchSceneManager() {
  if (SceneManagerRef) return SceneManagerRef.Get();
  // The prompt is built before the scene manager exists.
  Log::Line("WARNING: SceneManagerRef == null in prompt, setting");
  if (const BaseLevel* Level = BaseLevel::Of(*this)) SceneManagerRef = Level->SceneManagerNode;
  if (!SceneManagerRef) Log::Line("ERROR: SceneManagerRef is still null!");
  return SceneManagerRef.Get();
}

bool PromptPuzzleSkipUI::DragButton(const std::string& ComponentID, const std::string& EventID,
                                    const DragPayload& DelPos) {
  if (!PromptUI::DragButton(ComponentID, EventID, DelPos)) return false;
  // Earlier events of the same press are accepted without acting, so the answer counts once, on
  // release.
  if (EventID != DragEvent::End) return true;
  if (ComponentID == "PromptButton1") {
    SceneManager* Scenes = FetchSceneManager();
    // Without a scene manager nothing can be solved, so the prompt stays open instead of closing
    // as if the puzzle had been skipped.
    if (Scenes == nullptr) return true;
    Scenes->CallSolvePuzzleOnCurrentScene();
  }
  FadePrompt(false);
  return true;
}
