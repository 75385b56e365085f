#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/GeneralUI/PromptUI.h"

class SceneManager;

// The question whether to skip the current puzzle. Yes solves it through the scene manager and
// closes the prompt; no only closes it.
class PromptPuzzleSkipUI : public PromptUI {
 public:
  static constexpr int DrawOrder = 150;

  PromptPuzzleSkipUI();

  bool DragButton(const std::string& ComponentID, const std::string& EventID, const DragPayload& DelPos) override;

  platform::Ref<SceneManager> SceneManagerRef;

 protected:
  void Ready() override;

 private:
  SceneManager* FetchSceneManager();
};
