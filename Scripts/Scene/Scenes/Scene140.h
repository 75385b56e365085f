#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

// The hallway door's lock, picked with a hair pin: five pins each stand at a height from 0 to 4.
// A tap on a pin slides the hair pin under it, lifts it and lets it drop back; the lift moves the
// pin one step, up until 4, then down until 0, and so on. Pins at 2, 4, 1, 4, 3 open the door,
// and the scene returns to the hallway instead of the room it came from.
class Scene140 : public BasePuzzleGameScene {
 public:
  static constexpr int NumPins = 5;
  static constexpr int MaxHeight = 4;
  using Heights = std::array<int, NumPins>;
  static constexpr Heights Solution{2, 4, 1, 4, 3};
  static constexpr int ClosedBackSceneNum = 139;
  static constexpr int OpenBackSceneNum = 30;
  static constexpr double AnimTime = 0.25;
  static constexpr double RotateAnimTime = 0.2;

  Scene140();

  // "s140_dial1" ... "s140_dial5", each a height from 0 to 4; anything else (a missing key too)
  // gives the starting heights.
  static SavedPuzzleValues ReadPinHeights(const SaveDictionary& PuzzleStore);

  // The tap areas "dialbutton_0" ... "dialbutton_4".
  void Scene140TapOnDial(const std::string& ComponentID);
  // Slides the hair pin under pin k; the time of the move, or -1 when it is there already.
  double MoveHairPinToPosition(int PinNum);
  void RotateHairPinUp();
  void RotateHairPinDown();
  // The hair pin's pictures show and hide by where it stands between the first and last pin.
  void SetAlphaOfHairPinForPosition();
  void PlayDialSheetAnim(int PinNum, int Height, bool bMoveUp);
  void PlayDialSound(int PinNum);
  bool CheckIfComplete() const;
  // The hint's last page: the pins jump to the solution. Ignored during a tap's sequence and once
  // the door is open.
  void SolvePuzzle() override;
  void ExecuteOnLeaveScene() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  void HandleResize() override;
  void PlayCompleteSound();

  Heights CurrDialVals{};
  // 1 up, 0 down. Not saved: every pin moves up at its next lift, except one at the top.
  Heights CurrDialDir{1, 1, 1, 1, 1};
  // The pin the hair pin is under, 1 to 5.
  int HairPinIndex = 3;
  bool bIsAnimatingPuzzle = false;
  bool bPuzzleIsComplete = false;
  // Set once the hair pin's return turn has started.
  bool bIsRotatingDialDown = false;

 protected:
  void Ready() override;
  void Process(double Delta) override;

 private:
  void LoadPins();
  void LoadHairPin();
  void PlaceHairPin();
  void ShowRestFrame(int PinNum);
  void OpenDoor();
  void EndSequence();
  // Where the hair pin stands under pin k, in window pixels.
  platform::Vec2 GetHairPinXYForPin(int PinNum) const;
};
