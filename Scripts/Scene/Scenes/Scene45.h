#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/Scenes/FuseBoard.h"
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

class ButtonRectDragComponent;

// The open fuse box of the Act 1 tunnel, which ends the blackout: the blown fuse comes out, the
// replacement goes in, and the seven fuses are swapped among the seven slots until the three
// gauges read 2, 3 and 5; then the power comes back on. There is no automatic return, and the
// arrangement is kept only when the box is left by the back arrow.
class Scene45 : public PuzzleScreenFrame {
 public:
  static constexpr int NumFuses = FuseBoard::NumFuses;
  static constexpr double BaseShadowAlpha = 0.7;
  static constexpr double RaisedShadowAlpha = 0.88;
  static constexpr double FuseRaiseScale = 1.16;

  Scene45();

  // The drag handler of "Fuse_<i>_Button".
  void DragFuse(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  // The item target "PlaceFuseButton": a drop or a tap on the box outside the fuses.
  void PlaceFuse(const std::string& ComponentID);
  // One hint step: the first broken rule of the arrangement is repaired by one swap.
  void SolvePuzzle() override;
  // Saves the arrangement, then leaves.
  void GoBackScene() override;
  void ExecuteGoingHome() override;
  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // Re-measures, moves the tickers and ends the puzzle on the target readings.
  void SetVoltageLevels(double AnimMult = 1.0, bool bPlayTurnOnPowerSoundIfNeeded = true);
  FuseBoard::Readings MeasureVoltage() const;
  // The ticker's top-left corner for a reading, in pixels.
  platform::Vec2 GetTickerLocationForVoltage(int Gauge, int Voltage) const;
  bool IsFusePresent(int Fuse) const;
  // Fuses popping or sliding to their slots. Each fuse counts once however often its
  // animation is restarted, so the count is back at zero once every fuse has landed.
  int NumMovingFuses() const;

  FuseBoard::Slots FusePositions = FuseBoard::StartSlots;
  int DraggingFuseID = -1;
  int SwappedFuseID = -1;
  int SwappedFusePosition = -1;
  int HintMovedFuse1ID = -1;
  int HintMovedFuse2ID = -1;
  bool bIsBadFusePlaced = true;
  bool bIsGoodFusePlaced = false;
  bool bBadFuseIsLifted = false;
  bool bFusesAreEnabled = true;
  bool bDidStartAnimateLabelForMissingFuse = false;
  bool bIsNormalDifficulty = true;
  bool bPowerIsOn = true;

 protected:
  void Ready() override;

 private:
  bool LoadFusePositions();
  FuseBoard::Counting PresentFuses() const;
  void LoadLights();
  void LoadOverlays();
  void LoadTickers();
  void LoadFuses();
  void StartSparks();
  void PlaySparkSprite();
  void PlaceTickers();
  void SetupFuses();
  void SetupFuse(int Fuse);
  platform::Vec2 GetSlotPoint(int Slot) const;
  ButtonRectDragComponent* GetFuseButton(int Fuse) const;
  int GetFuseOfButton(const platform::Object* Obj) const;
  void StartDrag(int Fuse);
  void RemoveBlownFuse();
  void DropFuse(int Fuse);
  // The move of a button to its slot point, counted as one in flight.
  void MoveFuseToSlot(int Fuse, double AddedTime, double DistanceTime);
  void PopFuse(int Fuse);
  void LandFuse(int Fuse);
  bool IsFuseMoving(int Fuse) const;
  void SetFusesLocked(bool bShouldLock);
  void TurnOnPower(bool bPlayTurnOnPowerSoundIfNeeded);
  void TurnOnLights();
  void SaveFusePositions();
  bool IsAndroid() const;

  // A swapped fuse pops, then slides to its slot; a dropped one only slides. Only the
  // completion of the animation a fuse is in moves it on: the end of a pop or slide that was
  // restarted meanwhile is not a landing.
  enum class FuseMotion { Resting, Popping, Sliding };
  std::array<FuseMotion, NumFuses> FuseMotions{};
};
