#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

// The locker's eight-way joystick lock. The knob is pushed out from its centre along one of
// eight spokes; a push that goes far enough enters that spoke's number, and the last five numbers
// entered open the locker when they are the code. The lock only works in the dark: with the power
// on at entry no sequence opens it. Nothing entered is kept on leaving.
class Scene53 : public PuzzleScreenFrame {
 public:
  static constexpr int NumSpokes = 8;
  static constexpr int CodeLength = 5;
  static const std::array<int, CodeLength> Code;

  // Fractions of the virtual screen; lengths in fractions of its width.
  static constexpr platform::Vec2 RelCenterOfPuzzle{0.57188, 0.55993};
  static constexpr double RelCenterCircleThreshold = 0.0295;
  static constexpr double RelMaxExtendDistance = 0.072;
  static constexpr std::array<double, NumSpokes> DistanceMultipliersPerSpoke{1.18, 1.1, 1.0, 1.1,
                                                                             1.18, 1.1, 1.0, 1.1};
  static constexpr double RelDistanceNeededToClick = 0.85;
  static constexpr double MaxDialMoveDistance = 0.025;

  Scene53();

  // The knob's drag handler.
  void Scene53DragButton(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  // The code becomes the entered sequence and the win test runs.
  void SolvePuzzle() override;
  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // The spoke whose direction is nearest to the point seen from the centre (pixels).
  int CheckWhichSpokeToLockTo(platform::Vec2 NewPosition) const;
  // The point on the spoke nearest to Position, between the centre and the spoke's end.
  platform::Vec2 ProjectPositionToSpoke(int Spoke, platform::Vec2 Position) const;
  bool CheckIfComplete();
  // The entered numbers from the oldest to the newest.
  std::vector<int> GetEnteredSequence() const;
  // The knob's point in pixels.
  platform::Vec2 GetKnobPosition() const;
  platform::Vec2 GetCenterPosition() const { return CenterAbs; }
  // A spoke's length in pixels.
  double GetSpokeLength(int Spoke) const;

  std::vector<int> CurrentSequence;
  int CurrentSequenceIndex = 0;
  int WhichSpoke = -1;
  bool bDidJustLeaveCenter = true;
  bool bDidClickOnSpoke = false;
  bool bLockPuzzle = false;
  // A drag of the knob was accepted and its release has not come yet.
  bool bIsKnobHeld = false;
  bool bPowerIsOn = true;

 protected:
  void Ready() override;

 private:
  void LoadPictures();
  void LoadKnob();
  void UpdateAbsGeometry();
  void MoveKnobTo(platform::Vec2 Position);
  void EnterSpoke(int Spoke);
  void OnDragMoved(platform::Vec2 DelPos);
  void OnDragEnd();
  void KnobIsBack();

  platform::Vec2 CenterAbs;
  double CenterCircleAbs = 0.0;
  double MaxExtendAbs = 0.0;
};
