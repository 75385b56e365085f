#pragma once

#include <string>

#include "Scripts/Scene/GeneralUI/PromptUI.h"

// The regional notice after a finished game: yes opens the next chapter's store page. Its
// message is longer than the other prompts', so its text is set smaller.
class ChinesePromptUI : public PromptUI {
 public:
  explicit ChinesePromptUI(const std::string& PassedUIPromptID = "ChinesePromptUI", int NumPassedButtons = 2);

  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;
};
