#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

// The cash register's keypad: six number keys, an enter key and a clear key, and six lights
// that count the keys entered. The right sequence of six opens the register; any other makes the
// lights blink and clears the entry, while every input and every scene change waits. Nothing
// entered is kept on leaving.
class Scene23 : public PuzzleScreenFrame {
 public:
  static constexpr int NumLights = 6;
  static constexpr int NumKeys = 8;
  static constexpr int EnterKey = 7;
  static constexpr int ClearKey = 8;
  static constexpr double BlinkTime = 0.25;
  // The blink's steps: lights off, on, off, on, off, then input opens again.
  static constexpr int BlinkSteps = 5;

  static const std::array<int, NumLights> Code;

  Scene23();

  // The handler of the key buttons "Button_1" to "Button_8": "start" presses the key, "end"
  // releases it and runs its action.
  void TapButton(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  void OnTapEnd(const std::string& ComponentID);
  // One step of the failure blink; the next follows after BlinkTime.
  void AnimateLightsForPuzzleFail(int Inc);
  // Opens the register without a sound; nothing once open.
  void SolvePuzzle() override;

  // The number keys entered, at most six.
  std::vector<int> ButtonsPressed;
  bool bIsAnimating = false;

 protected:
  void Ready() override;

 private:
  void LoadKeypad();
  void ShowKeyPressed(int Key, bool bIsPressed);
  void SetLightAlpha(int Light, double Alpha);
  void SetAllLightsAlpha(double Alpha);
  bool IsCodeEntered() const;
};
