#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/GeneralUI/PromptUI.h"

class HomeScreenUI;

// The home menu's reset confirmation. Yes resets the game (progress and puzzles; the settings
// stay) and refreshes the menu; both answers close the prompt and give the menu its main
// buttons back.
class ResetGameUI : public PromptUI {
 public:
  explicit ResetGameUI(const std::string& PassedUIPromptID = "ResetGamePromptUI", int NumPassedButtons = 2);

  // The menu layer to call back after an answer; without it the prompt still resets and closes.
  void SetHomeScreenReference(platform::Ref<HomeScreenUI> PassedHomeScreenRef);

  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;

  platform::Ref<HomeScreenUI> HomeScreenRef;
};
