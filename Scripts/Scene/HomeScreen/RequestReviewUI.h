#pragma once

#include <string>

#include "Scripts/Scene/GeneralUI/PromptUI.h"

// Asked after a finished game: yes remembers that a review was given and opens the game's page
// in the store the device profile names; no asks again after the next finished game.
class RequestReviewUI : public PromptUI {
 public:
  explicit RequestReviewUI(const std::string& PassedUIPromptID = "RequestReviewPromptUI", int NumPassedButtons = 2);

  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;
};
