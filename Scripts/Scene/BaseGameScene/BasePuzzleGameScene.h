#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The base of the puzzle screens. Hints and the puzzle-skip prompt reach a puzzle through
// SolvePuzzle, which each puzzle replaces to put itself into its solved state.
class BasePuzzleGameScene : public BaseGameScene {
 public:
  explicit BasePuzzleGameScene(std::string NodeName = "BasePuzzleGameScene");

  bool IsClass(std::string_view Name) const override;
  std::string GetClass() const override;

  // The trace line only.
  virtual void SolvePuzzle();

 protected:
  // Writes "<Prefix><FirstNumber>" onwards in one batch (one write of the puzzle file).
  void SavePuzzleIntegers(std::string_view Prefix, const std::vector<int>& Values, int FirstNumber = 1);
  // The icon bar's reset button, for the puzzles a player can set back to their start.
  void ShowHideResetButton(bool bShouldHideResetButton);
};
