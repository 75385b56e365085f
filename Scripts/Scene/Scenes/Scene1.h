#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

// The ranger's bedroom, where a new game begins: the ranger wakes, two messages set the scene,
// and on the first playthrough the tutorial prompt is offered. Until that opening has ended the
// room's hotspots and the HUD's home, objective, hint and combine buttons do nothing.
class Scene1 : public BaseAct0InteriorScenes {
 public:
  // From entry: the first message, the second, and the prompt (or the end of the opening).
  static constexpr double FirstMessageDelay = 2.0;
  static constexpr double SecondMessageDelay = 4.25;
  static constexpr double PromptDelay = 3.5;

  Scene1();

  void Scene1Mess(const std::string& ComponentID);
  void Scene1To2(const std::string& ComponentID);
  void Scene1To3(const std::string& ComponentID);
  // The tutorial prompt's answers: "no" also switches the camera and album tips off.
  void OnPromptEnd(const std::string& ButtonPressed) override;
  // The end of the opening: the HUD is usable again (the hint button not on the hard difficulty).
  void FinishAnimatingTutorial();

  bool bIsAnimatingTutorial = false;

 protected:
  void Ready() override;

 private:
  void StartOpeningSequence();
  // One step of the opening: 0 at entry, 1 and 2 the messages, 3 the prompt.
  void RunOpeningStep(int Step);
  // The HUD enables itself once the cover has faded, so each step locks it again.
  void LockHudForOpening();

  bool bIsFirstPlaythrough = false;
};
