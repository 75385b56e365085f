#pragma once

#include <array>
#include <string>

#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

// The toolbox's combination lock of eight number dials in two columns of four. Each tap turns a
// dial to its next digit, 9 back to 0; the code opens the toolbox and the scene returns to the
// opened box. The digits stay between visits.
class Scene99 : public PuzzleScreenFrame {
 public:
  static constexpr int NumDials = 8;
  using Digits = std::array<int, NumDials>;

  static const Digits StartDigits;
  static const Digits Code;

  Scene99();

  // The tap buttons "Scene99Dial_1" to "Scene99Dial_8".
  void Scene99Dial(const std::string& ComponentID);
  bool CheckIfComplete() const;
  // Sets the code and opens the toolbox, with its sound; nothing once open.
  void SolvePuzzle() override;
  // "s99_dial1" to "s99_dial8" in one write.
  void SavePuzzleState() override;

  // Dial 1 first.
  Digits DialNumbers = StartDigits;

 protected:
  void Ready() override;

 private:
  void LoadDials();
  // Only the image of the dial's digit is visible.
  void ShowDigit(int Dial);
};
