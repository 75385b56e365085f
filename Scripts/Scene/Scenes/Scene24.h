#pragma once

#include <array>
#include <string>
#include <utility>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/Scenes/CircuitBoard.h"
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

class CircularDragComponent;

// The circuit board behind the hatch of the electronic door: five bridge pieces slide along
// rails and rest on stops; the current runs from the feed across the resting pieces and, with
// the building's power on, closes the circuit when it reaches the door lock. The result is
// written when the board is left; the door opens once it reads "solved".
class Scene24 : public PuzzleScreenFrame {
 public:
  static constexpr int NumPieces = CircuitBoard::NumPieces;
  static constexpr int NumFuses = 12;
  using Stops = std::array<int, NumPieces>;

  static const Stops StartStops;
  static const Stops SolvedStops;
  // The highest stop of each piece.
  static const Stops StopCounts;

  Scene24();

  // The drag handler of every piece's circle "button_<n>" and grab rectangle "buttonrect_<n>".
  void DragPiece(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  // The walk of the current and its lights, needle and sounds.
  void TraceFuses(bool bPlayFuseSound = true, bool bPlayCompleteSound = true);
  std::pair<int, int> GetWhichPieceIsConnectedToFuse(int MovingDirection, int WhichFuse) const;
  // One hint step: the first misplaced piece (in the order 1, 5, 2, 3, 4) flies to its place.
  void SolvePuzzle() override;
  // The door's state and the stops in one write of each file.
  void SaveScene();
  void SavePuzzleState() override { SaveScene(); }
  void ExecuteGoingHome() override;
  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // The nearest stop of a piece (1 to 5), halves upwards, within its rail.
  int GetNearestStop(int Piece) const;

  std::array<double, NumPieces> PositionOnRails{};
  CircuitBoard::ContactStops CurrentPiecePositionsClosestToFuse{-1, -1, -1, -1, -1};
  int WhichPieceIsDragging = -1;
  bool bPowerIsOn = true;
  // bPuzzleIsComplete: the circuit is closed now.
  bool bHasReleasedOnSolve = false;
  bool bIsNormalDifficulty = true;
  bool bShowedPowerNotWorkingLabel = false;
  // Needle 2 is raised or on its way up.
  bool bTickerIsInCompletePosition = false;
  bool bIsAnimatingTicker2 = false;

 protected:
  void Ready() override;

 private:
  struct Rail {
    platform::Vec2 Left;
    platform::Vec2 Right;
  };

  Stops LoadStops();
  void LoadGauges();
  void LoadPieces();
  void LoadWires();
  void LoadLights();
  void LoadOverlay();
  void SetRailsToPixels();
  platform::Vec2 GetRailPoint(int Piece, double RailPosition) const;
  // Puts the piece's circle, with everything it carries, on its rail point; sizes its parts.
  void PlacePiece(int Piece);
  void PlaceNeedles();
  CircularDragComponent* GetCircle(int Piece) const;
  void MovePieceTo(int Piece, double RailPosition);
  void FlyPieceToStop(int Piece, int Stop, bool bShouldLockCircle);
  void UpdateCurrentPiecePositionsClosestToFuseIfNeeded();
  CircuitBoard::ContactStops GetPiecePositionClosestToFuse() const;
  void FadeAllFuses(const std::vector<int>& Visited, bool bPlayFuseSound);
  void OnCircuitClosed(bool bPlayCompleteSound);
  void OnCircuitOpen();
  void TurnNeedle(const std::string& NeedleID, double Degrees, double Seconds);
  void ArmSolvedLockIfClosed();
  void ShowSolvedMessage();

  std::array<Rail, NumPieces> RailsAbs{};
  std::array<bool, NumPieces> bIsFlying{};
};
