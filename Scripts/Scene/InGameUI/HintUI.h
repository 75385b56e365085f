#pragma once

#include <string>

#include "Scripts/Scene/InGameUI/BaseInGameUIPopupScene.h"

// The hint window: steps through a prepared sequence of hint pictures, and for most puzzles the
// last one offers to solve the puzzle.
class HintUI : public BaseInGameUIPopupScene {
 public:
  static constexpr int DrawOrder = 5;

  HintUI();

  // Opens the window on picture 1 of the set "<prefix><n>.png" (n from 1 to PassedNumberOfHints).
  void LoadHint(const std::string& PassedHintImagePrefix, int PassedNumberOfHints, bool bPassedSolveOnEnd,
                bool bPassedIsCBHint = false);
  // The picture of a hint of the loaded set; the colour-blind variant when the set has one and
  // "ColorBlindMode" is on.
  std::string GetHintImagePath(int HintNumber) const;
  // Solves the current puzzle through the scene manager, when the set solves on its end.
  void CallSolvedPuzzleOnSceneReference();

  std::string HintImagePrefix;
  int NumberOfHints = -1;
  bool bSolveOnEnd = false;
  int CurrentHintNumber = 1;
  bool bHintsAreLoaded = false;
  bool bHintIsCB = false;

 protected:
  void Ready() override;
};
