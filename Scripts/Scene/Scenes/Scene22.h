#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Scene/Scenes/MailboxTiles.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

class ButtonRectDragComponent;

// The mailbox lock: twelve half-tiles on six knobs. A piece dragged onto another knob swaps
// places with the piece of the same side there, both flying to their knobs; the box opens when
// every piece sits on its target knob. A tree shadow sways over the picture in a wind with gusts.
// The arrangement lives in the scene and reaches the puzzle store when the scene is left.
class Scene22 : public PuzzleScreenFrame {
 public:
  static constexpr double PieceMovingScale = 1.12;
  static constexpr double PieceScalingAnimTime = 0.15;
  static constexpr double ReturnDelay = 2.5;

  // Knob points in fractions of the virtual screen, knob 0 first.
  static const std::array<platform::Vec2, MailboxTiles::NumKnobs> PositionConstraints;

  Scene22();

  // The stored positions of "s22_piece1" to "s22_piece12" when together they form a valid
  // arrangement; otherwise the starting one, blaming the first key that breaks it.
  static SavedPuzzleValues ReadPiecePositions(const SaveDictionary& PuzzleStore);

  // The handler of the piece buttons "Piece_1" to "Piece_12".
  void DragPiece(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  // Every piece to its target knob at once, and the box opens; nothing once complete. A solve
  // that arrives while pieces fly waits until they have landed.
  void SolvePuzzle() override;
  void SavePuzzleState() override;
  void HandleResize() override;
  // The wind's two timers.
  void RotateShadowImage();
  void SetWindGustParam();

  MailboxTiles::Arrangement PiecePositions = MailboxTiles::StartPositions;
  bool bArePiecesAnimating = false;
  int DraggingPieceInt = -1;
  int SwappingPieceInt = -1;
  int NumAnimatingPiecesOnDragEnd = 0;
  // -1: no swap; 2: the swapped piece's lift is under way; 1: its lowering is next.
  int SwappingPieceWhichPartOfAnim = -1;
  bool bWindIsGusting = false;
  int NumGusts = 0;

 protected:
  void Ready() override;

 private:
  struct ShadowPose {
    platform::Vec2 Offset;
    double Scale;
    double Alpha;
  };

  static ShadowPose LoweredPose();
  static ShadowPose RaisedPose();

  void LoadFrameAndBackground();
  void LoadPieces();
  void LoadKnobs();
  void LoadWindShadow();
  void StartWind();
  void SetAbsVars();
  void SizePieceImages();
  void PlaceKnobShadows();
  void PlaceAllPiecesAtOnce();

  void OnDragEnd(int Piece);
  // The flight to the knob of the piece's position; answers its time, -1 when it did not start.
  double FlyPieceToKnob(int Piece, double AddedTime);
  void LiftPiece(int Piece, double Duration);
  void LowerPiece(int Piece);
  void SetShadowPose(int Piece, const ShadowPose& Pose, double Duration);
  void OnPieceLanded(int Piece);
  void OnPieceScaled(int Piece);
  // One flight fewer; the last one opens input again.
  void OnFlightSettled();
  void PlacePieceAtOnce(int Piece);

  ButtonRectDragComponent* GetPieceButton(int Piece) const;
  int PieceOfButton(const platform::Object* Obj) const;
  platform::Vec2 KnobPointAbs(int Knob) const { return KnobPointsAbs[static_cast<size_t>(Knob)]; }

  std::array<platform::Vec2, MailboxTiles::NumKnobs> KnobPointsAbs{};
  std::array<platform::Ref<ButtonRectDragComponent>, MailboxTiles::NumPieces> PieceButtons;
  bool bSolveAfterFlights = false;
};
