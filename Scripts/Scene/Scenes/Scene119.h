#pragma once

#include <array>
#include <string>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Grid.h"
#include "Scripts/Math/Vector4QVL.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

class ButtonRectDragComponent;

// The garbage can's sliding-block lock: 19 blocks slide inside a board of 10 columns by 6 rows,
// each along its own axis. Three blocks stand on the bottom row above three dials; raising such
// a block turns its dial open, and once all three have left their starting cells the can opens.
// The board is laid out from the grid points at every resize; the recorded cells live in the
// scene and reach the puzzle store only when the scene is left.
class Scene119 : public BasePuzzleGameScene {
 public:
  static constexpr int NumColumns = 10;
  static constexpr int NumRows = 6;
  static constexpr int NumPieces = 19;
  static constexpr int NumDials = 3;
  // Cell index (row x 10 + column) per piece, piece 1 first.
  using Layout = std::array<int, NumPieces>;

  // 1: 1 x 2 up and down, 2: 2 x 1 left and right, 3: 3 x 1 left and right, 4: 1 x 3 up and down.
  static const std::array<int, NumPieces> PieceTypes;
  static const Layout StartCells;
  static const Layout SolvedCells;

  Scene119();

  // True when every piece fits the board on its own row or column (the axis it cannot slide
  // along stays that of its start) and no two pieces share a cell: the layouts play can reach.
  static bool IsLayoutValid(const Layout& Cells);
  // The stored cells of "s119_piece1" ... "s119_piece19" when they form a valid layout, else the
  // starting layout. A missing key counts as unusable: part of a layout cannot be trusted.
  static SavedPuzzleValues ReadPiecePositions(const SaveDictionary& PuzzleStore);

  // The handler of the piece buttons "Piece_1" ... "Piece_19".
  void DragPiece(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  // True when pieces 17, 13 and 19 have all left their starting cells.
  bool CheckIfComplete() const;
  // Turns the dial from the box of the piece that drives it; opening and closing play their
  // sounds when asked.
  void UpdateDialRotation(int Dial, bool bShouldPlaySound = true);

  // The skip puts every piece on its solved cell and opens the can, also again once it is open;
  // a held piece is taken from the finger, and the skip is ignored while a piece snaps.
  void SolvePuzzle() override;
  // Back to the starting layout, unless the can is open or a piece is dragged or snapping.
  void ResetScene() override;
  void ExecuteOnLeaveScene() override;
  void HandleResize() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  // Piece number 1 to 19 at index 0 to 18.
  Layout PiecePositions = StartCells;
  // Per dial, true while it is open.
  std::array<bool, NumDials> DialsLocks{};
  // Per dial, set from the start of its piece's drag until that piece's snap move ends.
  std::array<bool, NumDials> ShouldUpdateDialRotations{};
  // From the release of a piece until its snap move ends.
  bool bLockPieces = false;
  bool bPuzzleIsComplete = false;
  int DraggingPieceNum = -1;
  int DraggingPieceType = -1;
  platform::Ref<ButtonRectDragComponent> DraggingPieceButton;

 protected:
  void Ready() override;
  void Process(double Delta) override;

 private:
  void LoadRimImages();
  void LoadAllDials();
  void LoadAllPieces();
  void UpdateAllPositions();
  void SetAbsVars();
  void SetDialsToPosition();
  void SetPiecesToPosition();
  void UpdateAllDialRotations(bool bShouldPlaySound);
  void SaveScene();

  void OnDragPieceEnd();
  void ClearDragRecord();
  void OnPieceSnapEnded(int PieceNum);
  void CompletePuzzle();
  void PlayUnlockSound();
  void PlayLockSound();
  void PlayCompleteSound();
  // The first piece (index from 0) that leaves the board or its track or covers a cell of an
  // earlier piece; -1 for a valid layout.
  static int FindFirstMisplacedPiece(const Layout& Cells);
  // The piece number after the "_" of a piece button's ID; -1 for anything else.
  static int GetPieceNumFromID(const std::string& ComponentID);
  // The cell nearest to a piece's top-left corner among those where the piece fits the board.
  int GetClosestPosition(platform::Vec2 Corner, int PieceType) const;
  platform::Vec2 GetXYForPosition(int Cell) const;
  // The piece's image box on a cell, and its button box (shrunk by the margin).
  Vector4QVL GetPieceBoxForCell(int Cell, int PieceType) const;
  Vector4QVL GetButtonBoxForCell(int Cell, int PieceType) const;
  bool CheckIfPieceIsOutOfBounds(const Vector4QVL& Box) const;
  bool CheckIfPieceIntersectsOtherPieces(const Vector4QVL& Box, int PieceNum) const;
  ButtonRectDragComponent* GetPieceButton(int PieceNum) const;
  bool IsPieceMoving() const { return bLockPieces || DraggingPieceButton.IsValid(); }

  Grid BoardGrid;
  // Pixel values of the current layout (SetAbsVars).
  double PieceGridSizeAbs = 0.0;
  double PieceButtonMarginAbs = 0.0;
  double MaxMoveSpeedAbs = 0.0;
  double DraggingDistanceToPlaySoundAbs = 0.0;
  platform::Vec2 FirstPointAbs;
  platform::Vec2 LastPointAbs;
  Vector4QVL BoardBoundsAbs;
  std::array<platform::Ref<ButtonRectDragComponent>, NumPieces> PieceButtons;
};
