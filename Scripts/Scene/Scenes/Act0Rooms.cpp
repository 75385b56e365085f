/*
 * Looks up parts of the in-game interface for the Act 0 rooms and runs the tip that follows a
 * pick-up. Begin holds back scene transitions, the icon bar and the Combine button, then opens the
 * prompt after a delay. Finish gives them back in the reverse order and must follow each Begin
 * that leaves IsRunning() true. Begin calls it directly when there is no prompt to wait for.
 */
#include "Scripts/Scene/Scenes/Act0Rooms.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;
using platform::Ref;

namespace act0 {

namespace {

// The pick-up's own message and sound come first; the tip opens once they have been noticed.
constexpr double TimeUntilTipOpens = 2.0;

}  // namespace

// A missing manager and a missing icon bar end the same way, with one log line and null, so
// callers must test the result.
IconUI* FindIconBar(BaseGameScene& Scene, const char* Operation) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons == nullptr) Log::Line("ERROR: IconUINode == null in " + std::string(Operation) + " of " + Scene.GetName());
  return Icons;
}

InventoryUI* FindInventory(BaseGameScene& Scene, const char* Operation) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  InventoryUI* Inventory = Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
  if (Inventory == nullptr) {
    Log::Line("ERROR: InventoryUINode == null in " + std::string(Operation) + " of " + Scene.GetName());
  }
  return Inventory;
}

// Stays silent when there is no prompt, as that is a normal state of the game; the caller decides
// whether it deserves a log line.
PromptTooltipUI* FindTutorialPrompt(BaseGameScene& Scene) {
  const InGameUIManager* Interface = Scene.InGameUIManagerRef.Get();
  return Interface != nullptr ? Interface->PromptTooltipUINode.Get() : nullptr;
}

// The tip after a pick-up

void PickUpTip::Begin(BaseGameScene& Scene) {
  bIsAnimatingTutorial = true;
  // This test comes before the locks, so with tips off there is nothing to undo and the tip ends
  // without Finish.
  if (!room::ReadFlag(Scene, "TooltipEnabled", true)) {
    bIsAnimatingTutorial = false;
    return;
  }
  Scene.LockSceneTransition();
  if (IconUI* Icons = FindIconBar(Scene, "PickUpTip")) Icons->DisableInteractionOfComponents();
  if (InventoryUI* Inventory = FindInventory(Scene, "PickUpTip")) {
    if (ButtonRectTextureComponent* Combine = Inventory->CombineButton.Get()) Combine->LockInteraction();
  }
  PromptTooltipUI* Prompt = FindTutorialPrompt(Scene);
  if (Prompt == nullptr) {
    // A continued game builds no tutorial prompt.
    Log::Line("WARNING: InGameUIManagerRef.PromptTooltipUINode == null");
    // The locks are already set here and no prompt will open to end the tip, so they are released
    // at once; otherwise the player would stay stuck in the scene.
    Finish(Scene);
    return;
  }
  // The delayed call takes a handle to the prompt and a copy of the kind instead of this, so it
  // does not touch the tip object and can tell when the prompt has gone.
  room::AfterDelay(Scene, TimeUntilTipOpens, [PromptRef = Ref<PromptTooltipUI>(Prompt), Tip = Which] {
    PromptTooltipUI* Shown = PromptRef.Get();
    if (Shown == nullptr) return;
    if (Tip == Kind::Camera) {
      Shown->FadePromptForCamera();
    } else {
      Shown->FadePromptForAlbum();
    }
  });
}

void PickUpTip::Finish(BaseGameScene& Scene) {
  // Cleared first, so IsRunning() already reads false while the interface is being unlocked.
  bIsAnimatingTutorial = false;
  if (InventoryUI* Inventory = FindInventory(Scene, "PickUpTip")) {
    if (ButtonRectTextureComponent* Combine = Inventory->CombineButton.Get()) Combine->UnlockInteraction();
  }
  if (IconUI* Icons = FindIconBar(Scene, "PickUpTip")) Icons->EnableInteractionOfAllNeededComponents();
  Scene.UnlockSceneTransition();
}

}  // namespace act0
