#pragma once

#include <array>
#include <string>

#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

// The desk drawer's lock: four by four push buttons, each staying in or popping out when tapped.
// The right pattern of pressed buttons opens the drawer; from then on the scene leads to the
// opened drawer. The pattern stays between visits.
class Scene54 : public PuzzleScreenFrame {
 public:
  static constexpr int NumButtons = 16;
  static constexpr int OpenDrawerSceneNum = 29;
  // 1 pressed, 0 out; button 1 first, row by row.
  using Pattern = std::array<int, NumButtons>;

  static const Pattern Code;

  Scene54();

  // The tap areas "Button_1" to "Button_16".
  void Scene54TapOnButton(const std::string& ComponentID);
  bool CheckIfComplete() const;
  // The buttons take the code and the drawer opens, also when it is open already.
  void SolvePuzzle() override;
  // "s54_grid1" to "s54_grid16" in one write.
  void SavePuzzleState() override;

  Pattern WhichButtonsArePressed{};

 protected:
  void Ready() override;

 private:
  void LoadOverlay();
  void LoadStates();
  void LoadButtonImages();
  void LoadButtons();
  // A pressed button lets the picture beneath show through.
  void ShowButtonState(int Button);
};
