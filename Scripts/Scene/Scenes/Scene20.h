#pragma once

#include <array>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Core/Object.h"
#include "Scripts/Math/Grid.h"
#include "Scripts/Scene/BaseGameScene/BasePuzzleGameScene.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

class ButtonRectDragComponent;

// The display case's lock: six pieces slide along rails between ten stopping points. Piece 1 is
// a wide carrier that runs sideways on the middle rail between points 6 and 7 and covers three
// points there; the piece on its middle point rides along. Pieces 2 to 6 on their targets open
// the case, wherever the carrier stands. A piece follows the rails under the finger, stops at
// taken points and snaps to the nearest point when released.
class Scene20 : public BasePuzzleGameScene {
 public:
  static constexpr int NumPieces = 6;
  static constexpr int NumPoints = 10;
  static constexpr int CarrierNum = 1;
  // Stopping point (1 to 10) per piece, piece 1 first.
  using Layout = std::array<int, NumPieces>;
  static constexpr Layout StartPositions{6, 2, 9, 5, 1, 10};
  // The targets of pieces 2 to 6; the carrier's entry is not tested.
  static constexpr Layout SolvedPositions{6, 3, 4, 1, 5, 2};

  enum Direction { Up = 1, Right = 2, Down = 3, Left = 4 };

  // A rail from a point to a linked one, with both ends in window pixels.
  struct RailLine {
    int ToPoint = 0;
    int LinkDirection = Up;
    platform::Vec2 FromXY;
    platform::Vec2 ToXY;
  };
  struct Projection {
    platform::Vec2 Position;
    int ReachedPoint = -1;
    bool bBoardedCarrier = false;
  };
  struct FreeTest {
    bool bIsFree = true;
    bool bBoardsCarrier = false;
  };

  Scene20();

  // True for a board play can reach: the carrier on 6 or 7, the other pieces on points of their
  // own, none under the carrier except the one riding its middle point.
  static bool IsLayoutValid(const Layout& Positions);
  // "s20_piece1" ... "s20_piece6" when they form a valid layout, else the starting layout; a
  // missing key counts as unusable.
  static SavedPuzzleValues ReadPiecePositions(const SaveDictionary& PuzzleStore);
  // 1 up, 2 right, 3 down, 4 left from one linked point to the other; 0 for points not next to
  // each other.
  static int GetDirectionFromToPosition(int FromPoint, int ToPoint);

  // The handler of the drag areas "Piece_1" ... "Piece_6".
  void DragPiece(const std::string& ComponentID, const std::string& EventID, platform::Vec2 DelPos);
  void HandleDragEnd();
  // Where a wanted position of a piece standing on Point lies on the rails.
  Projection ProjectNewPositionToLine(int PieceNum, int Point, platform::Vec2 WantedPosition) const;
  FreeTest CheckIfPositionIsFree(int Point, int PieceNum, int LinkDirection) const;
  bool CheckIfComplete() const;

  // The skip opens the case where the pieces stand; a held piece is let go onto its point first.
  void SolvePuzzle() override;
  // The start layout, placed at once; ignored once open and while a piece is dragged or snaps.
  void ResetScene() override;
  void ExecuteOnLeaveScene() override;
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;
  void HandleResize() override;
  void PlayCompleteSound();

  Layout PiecePositions = StartPositions;
  // Per piece 2 to 6 (index 0 is piece 2): true while it rides the carrier.
  std::array<bool, NumPieces - 1> PiecesAreLatchedToPiece1{};
  bool bPuzzleIsComplete = false;
  // Set from a release until every snap of it has ended.
  bool bLockInteraction = false;
  int NumAnimatingPieces = 0;
  int MovingPieceNum = -1;
  platform::Ref<ButtonRectDragComponent> MovingPieceComponent;

 protected:
  void Ready() override;

 private:
  void LoadPieces();
  void SetAbsVars();
  void PlaceAllPieces();
  // The piece's image, shadow and (for the carrier) handles from its drag area's corner.
  void PlacePieceImages(int PieceNum);
  void PlaceCarrierHandles(const Vector4QVL& CarrierImageBox);
  void OpenCase(bool bShouldPlaySound);
  // The release of the dragged piece: it snaps to its nearest point and no piece is dragged.
  void ReleaseMovingPiece();
  void SaveScene();
  void SnapPiece(ButtonRectDragComponent& Button, platform::Vec2 Target, double Time);
  // The piece riding the carrier, or -1.
  int GetLatchedPiece() const;
  bool& LatchFlag(int PieceNum) { return PiecesAreLatchedToPiece1[static_cast<size_t>(PieceNum - 2)]; }
  // The point a rider takes for a carrier point; -1 for a carrier point that cannot carry.
  static int RiderPointForCarrier(int CarrierPoint);
  static int GetPieceNumFromID(const std::string& ComponentID);
  ButtonRectDragComponent* GetPieceButton(int PieceNum) const;
  platform::Vec2 GetPointXY(int Point) const;
  platform::Vec2 GetDragAreaSize(int PieceNum) const;

  Grid PointGrid;
  // The links of each point, in the order of the rail table, in pixels of the current layout.
  std::array<std::vector<RailLine>, NumPoints> RailLines;
  double MaxMovementDistanceAbs = 0.0;
  std::array<platform::Ref<ButtonRectDragComponent>, NumPieces> PieceButtons;
};
