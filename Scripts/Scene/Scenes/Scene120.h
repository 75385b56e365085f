#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Grid.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

// The pipe panel: 35 square pipe tiles in 7 columns by 5 rows, each turned a quarter by a tap.
// When every tile stands at an accepted angle the water runs and the scene stays open. A tile's
// look comes from four pictures lit from four sides whose alphas cross-fade as it turns.
class Scene120 : public BasePuzzleGameScene {
 public:
  static constexpr int NumColumns = 7;
  static constexpr int NumRows = 5;
  static constexpr int NumPieces = NumColumns * NumRows;
  static constexpr double RotationTime = 0.275;
  // Angle per tile (index row x 7 + column), in whole degrees 0, 90, 180 or 270.
  using Angles = std::array<int, NumPieces>;

  struct PieceDefinition {
    int Type;
    int StartAngle;
    // One or two opposite angles.
    std::vector<int> AcceptedAngles;
    int HintAngle;
  };
  static const std::array<PieceDefinition, NumPieces>& Pieces();
  static Angles StartAngles();

  Scene120();

  // "s120_piece0" ... "s120_piece34", each a right angle; anything else (a missing key too) gives
  // the start angles.
  static SavedPuzzleValues ReadPieceRotations(const SaveDictionary& PuzzleStore);

  // The tap buttons "Piece_0" ... "Piece_34": a quarter turn.
  void TapOnPiece(const std::string& ComponentID);
  bool CheckIfComplete() const;
  // The hint: the first wrong tile turns straight to its hint angle.
  void SolvePuzzle() override;
  void ExecuteOnLeaveScene() override;
  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  Angles PieceRotations{};
  // A tap's turn runs; taps are refused meanwhile.
  bool bLockPuzzle = false;
  bool bPuzzleIsComplete = false;

 protected:
  void Ready() override;

 private:
  void LoadFixedPipes();
  void LoadPieces();
  void LoadPiece(int Piece);
  void SetAbsVars();
  void SetPiecePositions();
  void SetPieceToPosition(int Piece);
  // Fades the tile's side shadows to what they show at the new angle.
  void AnimateSideShadows(int Piece, int NewAngle, double Time);
  void RotatePieceTo(int Piece, double Degrees, double Time);
  void FadePieceImage(int Piece, int ImageAngle, double Alpha, double Time);
  void CompleteIfSolved();
  void PlayPuzzleSound();
  void PlayWaterOnSound(bool bPlayInitialSound);
  void SaveScene();
  void UnlockPuzzleLock();
  int GetNextPieceRotationForHint(int Piece) const;
  bool IsPieceRight(int Piece) const;
  // The side shadow angles of the tile's family.
  static std::vector<int> SideShadowAngles(int Type);
  static int GetPieceNumFromID(const std::string& ComponentID);

  Grid PieceGrid;
  // Pixel values of the current layout (SetAbsVars).
  double PieceSizeAbs = 0.0;
  double PieceButtonSizeAbs = 0.0;
};
