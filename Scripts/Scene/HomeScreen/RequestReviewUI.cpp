/*
 * Handles the answer to the review prompt: the base class sees each drag event first, then the end
 * of a drag on PromptButton1 stores the review flag and opens the store page, and the end of a
 * drag on another button just fades the prompt.
 */
#include "Scripts/Scene/HomeScreen/RequestReviewUI.h"

#include "Platform/Core/Log.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/HomeScreen/FrontEndLinks.h"

RequestReviewUI::RequestReviewUI(const std::string& PassedUIPromptID, int NumPassedButtons)
    : PromptUI(PassedUIPromptID, NumPassedButtons) {}

bool RequestReviewUI::DragButton(const std::string& ComponentID, const std::string& EventID,
                                 const DragPayload& DelPos) {
  if (!PromptUI::DragButton(ComponentID, EventID, DelPos)) return false;
  // Start and move events count as handled but decide nothing yet.
  if (EventID != DragEvent::End) return true;
  if (ComponentID == "PromptButton1") {
    // Stored before the store opens: a review once promised is never asked for again.
    if (InventoryManager* Inventory = InventoryManagerRef.Get()) {
      Inventory->SetValueInConfig("HasGivenReview", true);
    } else {
      platform::Log::Line("ERROR: InventoryManagerRef == null in " + UIPromptID + ", review not stored");
    }
    // Independent of the flag above: a missing manager costs its own step, and the prompt still
    // closes.
    if (const DeviceManager* Device = DeviceManagerRef.Get()) {
      FrontEndLinks::OpenLink(FrontEndLinks::GetGameStorePage(Device->DeviceName, Device->StoreName));
    } else {
      platform::Log::Line("ERROR: DeviceManagerRef == null in " + UIPromptID + ", no store page");
    }
  }
  FadePrompt(false);
  return true;
}
