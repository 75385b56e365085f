/*
 * Handles the answer to the reset prompt: once the base class accepts the event, the end of a drag
 * on PromptButton1 resets the game through the inventory manager and then refreshes the menu.
 */
#include "Scripts/Scene/HomeScreen/ResetGameUI.h"

#include "Platform/Core/Log.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

ResetGameUI::ResetGameUI(const std::string& PassedUIPromptID, int NumPassedButtons)
    : PromptUI(PassedUIPromptID, NumPassedButtons) {}

void ResetGameUI::SetHomeScreenReference(platform::Ref<HomeScreenUI> PassedHomeScreenRef) {
  HomeScreenRef = PassedHomeScreenRef;
}

bool ResetGameUI::DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) {
  if (!PromptUI::DragButton(ComponentID, EventID, DelPos)) return false;
  if (EventID != DragEvent::End) return true;
  if (ComponentID == "PromptButton1") {
    if (InventoryManager* Inventory = InventoryManagerRef.Get()) {
      Inventory->ResetGame();
      if (HomeScreenUI* Menu = HomeScreenRef.Get()) Menu->ResetGameHomeScreenFunc();
    } else {
      // Refreshing the menu as if reset would show a fresh game that was never written.
      platform::Log::Line("ERROR: InventoryManagerRef == null in " + UIPromptID + ", game not reset");
    }
  }
  FadePrompt(false);
  // Runs after either answer and also after a failed reset, so the menu does not stay locked
  // behind a closed prompt. The menu ref may be empty.
  if (HomeScreenUI* Menu = HomeScreenRef.Get()) Menu->SetInteractionOfAllFirstButtons(true);
  return true;
}
