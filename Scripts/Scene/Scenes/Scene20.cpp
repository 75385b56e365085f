/*
 * Runs a sliding-block puzzle in which pieces move along rails between ten points and one wide
 * piece, the carrier, can take a block along. PiecePositions holds the point of each piece and is
 * what the rules, the save and the solution test read; the drag areas hold the pixel positions. A
 * drag event is projected onto a free rail by ProjectNewPositionToLine, and the release snaps the
 * piece to its nearest point in HandleDragEnd. Input stays locked during the snap until
 * OnTweenComplete has counted NumAnimatingPieces down to zero. OpenCase ends the puzzle, whether
 * it was solved, skipped or found solved on entry.
 */
#include "Scripts/Scene/Scenes/Scene20.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Tween.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

namespace {

constexpr const char* PieceKeyPrefix = "s20_piece";
constexpr const char* DisplayCaseKey = "2_DisplayCase";
constexpr const char* PositionKey = ":position";

// The stopping points lie on a grid of 5 x 3; point p is cell p - 1, point 10 is cell 13.
constexpr int GridColumns = 5;
constexpr int GridRows = 3;
constexpr Vec2 FirstGridPoint{0.2225, 0.19};
constexpr Vec2 LastGridPoint{0.7125, 0.63};
constexpr int LastPointCell = 13;
constexpr int LastMiddleRowPoint = 9;

// The points linked to points 1 to 10, in the order the rails are tried.
const std::array<std::vector<int>, Scene20::NumPoints> Links{{
    {2, 6},
    {1, 7, 3},
    {2, 8, 4},
    {3, 9, 5},
    {4},
    {1, 7},
    {6, 2, 8},
    {7, 3, 9},
    {8, 4, 10},
    {9},
}};

// Sizes in fractions of the virtual width unless named otherwise.
constexpr double PieceSize = 0.1505;
constexpr Vec2 CarrierAreaSize{PieceSize * 2.64 * 0.925, PieceSize * 1.7777 * 0.8};  // width, height fractions
constexpr Vec2 BlockAreaSize{PieceSize * 0.8, PieceSize * 1.77777 * 0.8};           // width, height fractions
constexpr Vec2 ImageOffset{-0.015, -0.015};
constexpr Vec2 CarrierImageSize{2.64 * PieceSize, 1.0 * PieceSize};
constexpr Vec2 BlockImageSize{PieceSize, PieceSize};
constexpr Vec2 CarrierShadowSize{2.25 * 1.575 * PieceSize, 1.1 * 1.575 * PieceSize};
constexpr Vec2 CarrierShadowOffset{-0.0825, -0.07125};
constexpr Vec2 BlockShadowSize{1.425 * PieceSize, 1.425 * PieceSize};
constexpr Vec2 BlockShadowOffset{-0.054, -0.054};
constexpr double ShadowAlpha = 0.5;
constexpr Vector4QVL HandleConstraints{0.00626, 1.00377, 0.35541, 1.61358};
constexpr Vector4QVL HandleShadowConstraints{-0.02528, 0.83167, -0.24242, 0.33884};
constexpr double HandleShadowAlpha = 0.75;
constexpr Vector4QVL BackgroundConstraints{0.18, 1.0 / 0.82, 0.12, 1.0 / 0.9};

constexpr double MaxMovementDistanceRel = 0.1;
constexpr double RelDistanceForSlideSound1 = 0.01;
constexpr double RelDistanceForSlideSound2 = 0.035;
// The snap: 0.025 s plus 0.225 s over the first 0.05 of the width, plus 0.05 s.
constexpr double SnapTimeAtNoDistance = 0.025;
constexpr double SnapTimeAtFullDistance = 0.25;
constexpr double SnapAddedTime = 0.05;
constexpr double SnapFullDistance = 0.05;

constexpr double ReturnDelay = 2.5;
constexpr double CompleteSoundDelay = 0.065;

// Points 1 to 9 sit in cells 0 to 8, filling the top row and four cells of the middle one. Point
// 10 breaks the count: cell 13 is directly below cell 8, so it hangs under point 9.
int CellOfPoint(int Point) { return Point == Scene20::NumPoints ? LastPointCell : Point - 1; }

bool IsBlock(int PieceNum) { return PieceNum > Scene20::CarrierNum && PieceNum <= Scene20::NumPieces; }

std::string PieceID(int PieceNum) { return "Piece_" + std::to_string(PieceNum); }

}  // namespace

Scene20::Scene20() : PointGrid(GridColumns, GridRows, FirstGridPoint, LastGridPoint) {
  SceneNum = 20;
  BackSceneNum = 60;
  bAddColorOverlayToScene = true;
  bShouldAutoLoadImage = false;
}

// Saved state and rules

int Scene20::RiderPointForCarrier(int CarrierPoint) {
  // A rider sits on the carrier's middle, one point right of the carrier's own. Only 6 and 7 fit,
  // since the carrier spans three points and the middle row ends at 9; -1 therefore also marks a
  // carrier position as impossible.
  if (CarrierPoint == 6) return 7;
  if (CarrierPoint == 7) return 8;
  return -1;
}

// Tests the carrier first, then each block against the board, the carrier's span and the blocks
// after it. With the carrier on 6 a block may stand on 7 but not on 6 or 8, and two blocks may not
// share a point.
bool Scene20::IsLayoutValid(const Layout& Positions) {
  const int Carrier = Positions[0];
  if (RiderPointForCarrier(Carrier) < 0) return false;
  for (int Piece = 2; Piece <= NumPieces; ++Piece) {
    const int Point = Positions[static_cast<size_t>(Piece - 1)];
    if (Point < 1 || Point > NumPoints) return false;
    // The carrier covers its own point and the two right of it; only its middle one carries.
    if (Point >= Carrier && Point <= Carrier + 2 && Point != Carrier + 1) return false;
    for (int Other = Piece + 1; Other <= NumPieces; ++Other) {
      if (Positions[static_cast<size_t>(Other - 1)] == Point) return false;
    }
  }
  return true;
}

// Works in two stages: the values are read with 1 to 10 as their range, then IsLayoutValid judges
// them together. A store with the carrier on 6 and a block on 8 passes the first and fails the
// second, and then the whole starting layout is used rather than a partly repaired one.
SavedPuzzleValues Scene20::ReadPiecePositions(const SaveDictionary& PuzzleStore) {
  const std::vector<int> Start(StartPositions.begin(), StartPositions.end());
  SavedPuzzleValues Saved = PuzzleSaveValues::ReadIntegers(PuzzleStore, PieceKeyPrefix, Start, 1, NumPoints);
  if (Saved.IsStartingLayout()) return Saved;
  Layout Positions{};
  std::copy(Saved.Values.begin(), Saved.Values.end(), Positions.begin());
  if (IsLayoutValid(Positions)) return Saved;
  // Each value is a point, but together they are no board: the carrier's key is blamed.
  return PuzzleSaveValues::StartingLayout(Start, PuzzleSaveValues::KeyFor(PieceKeyPrefix, 1));
}

// Reads the direction from the cell step: 1 to 6 is cell 0 to 5, a step of 5, so Down. The points
// must be a pair from Links: 5 to 6 is also a step of 1 and would read as Right, although they lie
// in different rows.
int Scene20::GetDirectionFromToPosition(int FromPoint, int ToPoint) {
  const int Step = CellOfPoint(ToPoint) - CellOfPoint(FromPoint);
  if (Step == GridColumns) return Down;
  if (Step == -GridColumns) return Up;
  if (Step == -1) return Left;
  if (Step == 1) return Right;
  return 0;
}

// The carrier is left out of the test, so it may stand on either of its points when the case
// opens.
bool Scene20::CheckIfComplete() const {
  for (int Piece = 2; Piece <= NumPieces; ++Piece) {
    if (PiecePositions[static_cast<size_t>(Piece - 1)] != SolvedPositions[static_cast<size_t>(Piece - 1)]) return false;
  }
  return true;
}

// Says whether PieceNum may enter Point, and whether doing so puts it on the carrier. Only
// PiecePositions is read, so a piece between two points still counts as standing on the last one
// recorded for it.
Scene20::FreeTest Scene20::CheckIfPositionIsFree(int Point, int PieceNum, int LinkDirection) const {
  const int Carrier = PiecePositions[0];
  // The carrier moving right needs room at the far end of its new span.
  const int Tested =
      PieceNum == CarrierNum && LinkDirection == Right ? std::min(Point + 2, LastMiddleRowPoint) : Point;
  // For the carrier going from 6 to 7 the tested point is min(7 + 2, 9) = 9, the one point newly
  // covered; going back to 6 it is 6 itself. Its rider, on 7 or 8, is thus not in the way.
  for (int Other = 2; Other <= NumPieces; ++Other) {
    if (Other != PieceNum && PiecePositions[static_cast<size_t>(Other - 1)] == Tested) return {false, false};
  }
  if (PieceNum != CarrierNum) {
    // A block boards from above only: it must come down onto the carrier's middle. The same point
    // entered from the side falls through to the next test and is refused, as are the carrier's
    // two ends.
    if (Tested == Carrier + 1 && LinkDirection == Down) return {true, true};
    if (Tested >= Carrier && Tested <= Carrier + 2 && Tested >= 6 && Tested <= LastMiddleRowPoint) {
      return {false, false};
    }
  }
  return {true, false};
}

// Turns a wanted position into one on a rail. Each free rail from Point gives a candidate, and the
// one nearest to the wanted position wins; on a tie the earlier entry in Links stays. With no free
// rail the result is the point itself with ReachedPoint -1, so the piece does not leave it.
Scene20::Projection Scene20::ProjectNewPositionToLine(int PieceNum, int Point, Vec2 WantedPosition) const {
  Projection Best{GetPointXY(Point), -1, false};
  if (Point < 1 || Point > NumPoints) return Best;
  double BestDistance = std::numeric_limits<double>::infinity();
  for (const RailLine& Rail : RailLines[static_cast<size_t>(Point - 1)]) {
    // The carrier keeps to the rail between 6 and 7: vertical rails are left out, and so is 7 to
    // 8, which would put its right end beyond point 9.
    if (PieceNum == CarrierNum &&
        (Rail.LinkDirection == Up || Rail.LinkDirection == Down || (Point == 7 && Rail.LinkDirection == Right))) {
      continue;
    }
    const FreeTest Free = CheckIfPositionIsFree(Rail.ToPoint, PieceNum, Rail.LinkDirection);
    if (!Free.bIsFree) continue;
    // At right angles onto the rail's line.
    const Vec2 Along = Rail.ToXY - Rail.FromXY;
    // The offset's dot product with the rail, divided by this squared length, is the fraction
    // travelled. On a rail from (0, 0) to (100, 0) a wanted (40, 15) gives 4000 / 10000 = 0.4, so
    // the point (40, 0). A rail of zero length would divide by zero and yields its start instead.
    const double LengthSquared = Along.x * Along.x + Along.y * Along.y;
    const Vec2 Offset = WantedPosition - Rail.FromXY;
    Vec2 Projected =
        LengthSquared > 0.0 ? Rail.FromXY + Along * ((Offset.x * Along.x + Offset.y * Along.y) / LengthSquared)
                            : Rail.FromXY;
    Projection Candidate{Projected, -1, false};
    // Held between the rail's ends on each axis it runs along.
    auto ClampAxis = [&](double& Value, double From, double To) {
      // An axis on which the rail does not advance is skipped; otherwise a value equal to To would
      // count as an arrival at once.
      if (From == To) return;
      // The sign lets one comparison serve both directions: on a rail from 100 to 0, a value of -5
      // gives (-5 - 0) x -1 = 5, so it is held at 0 and the point counts as reached.
      const double Sign = To > From ? 1.0 : -1.0;
      if ((Value - To) * Sign >= 0.0) {
        Value = To;
        Candidate.ReachedPoint = Rail.ToPoint;
        Candidate.bBoardedCarrier = Rail.LinkDirection == Down && Free.bBoardsCarrier;
      } else if ((Value - From) * Sign < 0.0) {
        Value = From;
      }
    };
    ClampAxis(Projected.x, Rail.FromXY.x, Rail.ToXY.x);
    ClampAxis(Projected.y, Rail.FromXY.y, Rail.ToXY.y);
    Candidate.Position = Projected;
    const double Distance = Projected.DistanceTo(WantedPosition);
    if (Distance < BestDistance) {
      BestDistance = Distance;
      Best = Candidate;
    }
  }
  return Best;
}

int Scene20::GetLatchedPiece() const {
  for (int Piece = 2; Piece <= NumPieces; ++Piece) {
    if (PiecesAreLatchedToPiece1[static_cast<size_t>(Piece - 2)]) return Piece;
  }
  return -1;
}

// Entry and leave

void Scene20::Ready() {
  BasePuzzleGameScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.2, 0.05);
  ShowHideResetButton(false);
  SetDarkSceneAlpha(0.1);
  SetAbsVars();
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    const SavedPuzzleValues Saved = ReadPiecePositions(Store->GetPuzzleInventory());
    PuzzleSaveValues::LogIfStartingLayout(Saved, Store->GetPuzzleInventory(), GetName());
    std::copy(Saved.Values.begin(), Saved.Values.end(), PiecePositions.begin());
  } else {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " starts from its starting layout");
  }
  for (int Piece = 2; Piece <= NumPieces; ++Piece) {
    const int Point = PiecePositions[static_cast<size_t>(Piece - 1)];
    // Latches are not stored but follow from the points: the carrier covers 7 and 8 from either of
    // its positions, so in a valid layout a block there can only be on its middle.
    LatchFlag(Piece) = Point == 7 || Point == 8;
  }
  LoadPieces();
  PlaceAllPieces();
  // A layout that is already solved opens the case again without the sound, and the scene leaves
  // after the usual delay.
  if (CheckIfComplete()) OpenCase(false);
}

void Scene20::LoadPieces() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no pieces");
    return;
  }
  const Ref<Base2D> Self(this);
  Factory->LoadImageFromConstraints(GetAssetPath() + "scene20_background.png", BackgroundConstraints, Self,
                                    "background", {}, "back");
  for (int PieceNum = 1; PieceNum <= NumPieces; ++PieceNum) {
    const std::string ID = PieceID(PieceNum);
    const std::string ShadowFile = PieceNum == CarrierNum ? "scene20_piece1_shadow.png" : "scene20_piece2_shadow.png";
    ImageComponent* Image =
        Factory
            ->LoadImageWithCustomPosition(GetAssetPath() + "scene20_piece" + std::to_string(PieceNum) + ".png", Self,
                                          ID + "_image", "main")
            .Get();
    ImageComponent* Shadow =
        Factory->LoadImageWithCustomPosition(GetAssetPath() + ShadowFile, Self, ID + "_shadow", "back").Get();
    ButtonRectDragComponent* Button =
        Factory
            ->LoadDragRectButtonWithCustomPosition(
                Self,
                [Scene = Ref<Scene20>(this)](const std::string& ComponentID, const std::string& EventID,
                                             const DragPayload& Payload) {
                  if (Scene20* Live = Scene.Get()) Live->DragPiece(ComponentID, EventID, Payload.Movement);
                },
                ID, "main")
            .Get();
    PieceButtons[static_cast<size_t>(PieceNum - 1)] = Button;
    if (Shadow != nullptr) Shadow->SetComponentAlpha(ShadowAlpha);
    if (Button == nullptr) continue;
    // The scene moves the piece along the rails; a press leaves the drawing order alone, so a
    // rider keeps taking presses before the carrier.
    Button->bShouldMoveOnDrag = false;
    Button->bShouldBringToFront = false;
    // Tethering makes the pictures follow the drag area: DragPiece and the snap move the button
    // alone.
    if (Image != nullptr) Button->AddTetheredComponent(Ref<BaseComponent>(Image));
    if (Shadow != nullptr) Button->AddTetheredComponent(Ref<BaseComponent>(Shadow));
    if (PieceNum != CarrierNum) continue;
    ImageComponent* HandleShadow =
        Factory
            ->LoadImageWithCustomPosition(GetAssetPath() + "scene20_piece1_handles_shadow.png", Self,
                                          "Piece_1_handle_shadow", "front")
            .Get();
    ImageComponent* Handle =
        Factory->LoadImageWithCustomPosition(GetAssetPath() + "scene20_piece1_handles.png", Self, "Piece_1_handle", "front")
            .Get();
    if (HandleShadow != nullptr) {
      HandleShadow->SetComponentAlpha(HandleShadowAlpha);
      Button->AddTetheredComponent(Ref<BaseComponent>(HandleShadow));
    }
    if (Handle != nullptr) Button->AddTetheredComponent(Ref<BaseComponent>(Handle));
  }
  // The case's frame is drawn over the pieces and handles.
  Factory->LoadBaseImageByAR(GetAssetPath() + "scene20.png", ScreenManager::VisibleAR, Self, "Base", {}, "front");
}

void Scene20::ExecuteOnLeaveScene() {
  BasePuzzleGameScene::ExecuteOnLeaveScene();
  SaveScene();
  ShowHideResetButton(true);
}

void Scene20::SaveScene() {
  // Only the points are stored. A piece left between two points is saved on the last one recorded
  // for it, and the next entry places it there.
  SavePuzzleIntegers(PieceKeyPrefix, {PiecePositions.begin(), PiecePositions.end()});
}

// Layout

void Scene20::HandleResize() {
  BasePuzzleGameScene::HandleResize();
  SetAbsVars();
  PlaceAllPieces();
}

// Rebuilds the rails from Links in pixels. It has to run again after a resize, because the rails,
// unlike PiecePositions, hold coordinates of the current screen size. Clearing first keeps old
// rails from piling up beside the new ones.
void Scene20::SetAbsVars() {
  for (int Point = 1; Point <= NumPoints; ++Point) {
    std::vector<RailLine>& Rails = RailLines[static_cast<size_t>(Point - 1)];
    Rails.clear();
    for (const int ToPoint : Links[static_cast<size_t>(Point - 1)]) {
      Rails.push_back({ToPoint, GetDirectionFromToPosition(Point, ToPoint), GetPointXY(Point), GetPointXY(ToPoint)});
    }
  }
  MaxMovementDistanceAbs = GetAbsWidthForRelWidth(MaxMovementDistanceRel);
}

Vec2 Scene20::GetPointXY(int Point) const {
  const std::optional<Vec2> Cell = PointGrid.GetGridValueForFlatIndex(CellOfPoint(Point));
  return GetXYForLeadingTop(Cell.value_or(FirstGridPoint));
}

Vec2 Scene20::GetDragAreaSize(int PieceNum) const {
  const Vec2 Size = PieceNum == CarrierNum ? CarrierAreaSize : BlockAreaSize;
  return {GetAbsWidthForRelWidth(Size.x), GetAbsHeightForRelHeight(Size.y)};
}

ButtonRectDragComponent* Scene20::GetPieceButton(int PieceNum) const {
  // GetPieceNumFromID gives -1 for an unknown area; the range test turns that into null, so
  // DragPiece needs just one check for both cases.
  if (PieceNum < 1 || PieceNum > NumPieces) return nullptr;
  return PieceButtons[static_cast<size_t>(PieceNum - 1)].Get();
}

void Scene20::PlaceAllPieces() {
  for (int PieceNum = 1; PieceNum <= NumPieces; ++PieceNum) {
    ButtonRectDragComponent* Button = GetPieceButton(PieceNum);
    if (Button == nullptr) continue;
    const Vec2 Corner = GetPointXY(PiecePositions[static_cast<size_t>(PieceNum - 1)]);
    const Vec2 Size = GetDragAreaSize(PieceNum);
    // The rectangle comes first, because PlacePieceImages reads the corner back from the button.
    Button->SetDimensionOfRect({Corner.x, Corner.y, Corner.x + Size.x, Corner.y + Size.y}, true, true, false);
    PlacePieceImages(PieceNum);
  }
}

void Scene20::PlacePieceImages(int PieceNum) {
  const ButtonRectDragComponent* Button = GetPieceButton(PieceNum);
  if (Button == nullptr) return;
  const bool bIsCarrier = PieceNum == CarrierNum;
  const Vec2 Corner = Button->GetComponentPosition();
  // Both axes are scaled by the width, so the pictures keep their proportions on any screen shape.
  // On a screen 1000 wide, a block with its corner at (200, 100) gets a picture from (185, 85) to
  // (335.5, 235.5).
  auto BoxFrom = [&](Vec2 Offset, Vec2 Size) {
    const Vec2 First = Corner + Vec2{GetAbsWidthForRelWidth(Offset.x), GetAbsWidthForRelWidth(Offset.y)};
    return Vector4QVL{First.x, First.y, First.x + GetAbsWidthForRelWidth(Size.x),
                      First.y + GetAbsWidthForRelWidth(Size.y)};
  };
  const Vector4QVL ImageBox = BoxFrom(ImageOffset, bIsCarrier ? CarrierImageSize : BlockImageSize);
  const std::string ID = PieceID(PieceNum);
  auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID + "_image"));
  if (Image != nullptr) Image->SetDimensionOfRect(ImageBox, true, true, 1.0, 1.0, false);
  if (auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName(ID + "_shadow"))) {
    Shadow->SetDimensionOfRect(bIsCarrier ? BoxFrom(CarrierShadowOffset, CarrierShadowSize)
                                          : BoxFrom(BlockShadowOffset, BlockShadowSize),
                               true, true, 1.0, 1.0, false);
  }
  if (!bIsCarrier) return;
  if (Image == nullptr) {
    Log::Line("ERROR: PieceImage == null");
    return;
  }
  PlaceCarrierHandles(ImageBox);
}

void Scene20::PlaceCarrierHandles(const Vector4QVL& CarrierImageBox) {
  auto* Handle = dynamic_cast<ImageComponent*>(GetComponentByName("Piece_1_handle"));
  if (Handle == nullptr) {
    Log::Line("ERROR: PieceHandle == null");
    return;
  }
  auto* HandleShadow = dynamic_cast<ImageComponent*>(GetComponentByName("Piece_1_handle_shadow"));
  if (HandleShadow == nullptr) {
    Log::Line("ERROR: PieceHandleShadow == null");
    return;
  }
  const Vector4QVL HandleBox =
      ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(HandleConstraints, CarrierImageBox);
  Handle->SetDimensionOfRect(HandleBox, true, true, 1.0, 1.0, false);
  HandleShadow->SetDimensionOfRect(
      ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(HandleShadowConstraints, HandleBox), true, true, 1.0,
      1.0, false);
}

// Dragging

int Scene20::GetPieceNumFromID(const std::string& ComponentID) {
  const std::string Prefix = "Piece_";
  // Exactly one character may follow the prefix: "Piece_2" gives 2, while a picture's name such as
  // "Piece_2_image" gives -1.
  if (ComponentID.size() != Prefix.size() + 1 || ComponentID.compare(0, Prefix.size(), Prefix) != 0) return -1;
  const int PieceNum = ComponentID.back() - '0';
  return PieceNum >= 1 && PieceNum <= NumPieces ? PieceNum : -1;
}

void Scene20::DragPiece(const std::string& ComponentID, const std::string& EventID, Vec2 DelPos) {
  if (bLockInteraction || bPuzzleIsComplete || NumAnimatingPieces > 0) return;
  if (EventID == DragEvent::Start) {
    // The case follows one finger: a second one on another piece moves nothing.
    if (MovingPieceComponent) return;
    const int PieceNum = GetPieceNumFromID(ComponentID);
    ButtonRectDragComponent* Button = GetPieceButton(PieceNum);
    if (Button == nullptr) {
      Log::Line("ERROR: " + ComponentID + " is not a piece of " + GetName());
      return;
    }
    SetMaxTargetFPS();
    MovingPieceNum = PieceNum;
    MovingPieceComponent = Button;
    return;
  }
  if (EventID == DragEvent::End) {
    // The release of a second finger on another piece must not drop the one being held.
    if (MovingPieceComponent && MovingPieceComponent->ComponentID != ComponentID) return;
    ReleaseMovingPiece();
    return;
  }
  if (EventID != DragEvent::Moved) return;
  ButtonRectDragComponent* Button = MovingPieceComponent.Get();
  if (Button == nullptr || MovingPieceNum < 0) {
    Log::Line("ERROR: MovingPieceComponent is null!");
    return;
  }
  if (Button->ComponentID != ComponentID) return;

  Vec2 Movement = DelPos;
  const double Length = Movement.Length();
  // One event moves a piece by at most 0.1 of the width, with its direction kept: on a screen 1000
  // wide a movement of (300, 0) becomes (100, 0).
  if (Length > MaxMovementDistanceAbs && Length > 0.0) Movement = Movement * (MaxMovementDistanceAbs / Length);
  const Vec2 Current = Button->GetComponentPosition();
  const Vec2 Wanted = Current + Movement;
  const int Rider = MovingPieceNum == CarrierNum ? GetLatchedPiece() : -1;
  int& Point = PiecePositions[static_cast<size_t>(MovingPieceNum - 1)];
  Projection Projected = ProjectNewPositionToLine(MovingPieceNum, Point, Wanted);
  if (Projected.ReachedPoint > 0) {
    Point = Projected.ReachedPoint;
    // Set on each arrival, so the same line that latches a block coming down onto the carrier also
    // frees one that has gone up and reached the top row.
    if (IsBlock(MovingPieceNum)) LatchFlag(MovingPieceNum) = Projected.bBoardedCarrier;
    if (Rider > 0) {
      const int RiderPoint = RiderPointForCarrier(Point);
      if (RiderPoint > 0) {
        PiecePositions[static_cast<size_t>(Rider - 1)] = RiderPoint;
      } else {
        Log::Line("ERROR: Bad value for NewPosition " + std::to_string(Point));
      }
    }
    // The same wanted position is projected again from the new point, so a piece can turn a corner
    // within one event. A block pulled from 1 past 2 goes on towards 3 or 7, if that rail is free,
    // instead of halting at 2.
    Projected = ProjectNewPositionToLine(MovingPieceNum, Point, Wanted);
  }
  if (Rider > 0) {
    ButtonRectDragComponent* RiderButton = GetPieceButton(Rider);
    if (RiderButton == nullptr) {
      Log::Line("ERROR: PieceToMove == null for " + PieceID(Rider));
      return;
    }
    // The rider gets the carrier's own shift, measured from where the carrier stood before this
    // event, so it keeps its place on it.
    RiderButton->SetComponentToPositionByDeltaPos(Projected.Position - Current);
  }
  Button->SetComponentToPosition(Projected.Position);
}

// Ends a drag: locks input, records the nearest point, starts the snap, takes the rider along and
// tests the solution. The records change before the pieces arrive, so the case may open while they
// are still gliding.
void Scene20::HandleDragEnd() {
  ButtonRectDragComponent* Button = MovingPieceComponent.Get();
  if (MovingPieceNum < 0 || Button == nullptr) {
    Log::Line("ERROR: MovingPieceNum < 0 or MovingPieceComponent == null");
    return;
  }
  const int PieceNum = MovingPieceNum;
  bLockInteraction = true;
  DisableInteractionOfComponents();

  const Vec2 Corner = Button->GetComponentPosition();
  int LeastPosition = 1;
  double LeastDistance = std::numeric_limits<double>::infinity();
  for (int Point = 1; Point <= NumPoints; ++Point) {
    const double Distance = Corner.DistanceTo(GetPointXY(Point));
    // On equal distances the lower-numbered point stays.
    if (Distance < LeastDistance) {
      LeastDistance = Distance;
      LeastPosition = Point;
    }
  }
  if (IsBlock(PieceNum)) LatchFlag(PieceNum) = LeastPosition == 7 || LeastPosition == 8;
  PiecePositions[static_cast<size_t>(PieceNum - 1)] = LeastPosition;

  // The sound depends on how far the snap has to go: on a screen 1000 wide, 35 pixels or more play
  // the second slide, 10 up to 35 the first, and less is silent. The larger limit has to be tested
  // first.
  if (LeastDistance >= GetAbsWidthForRelWidth(RelDistanceForSlideSound2)) {
    PlaySound("sfx_puzzle_slide_02", 0.75);
  } else if (LeastDistance >= GetAbsWidthForRelWidth(RelDistanceForSlideSound1)) {
    PlaySound("sfx_puzzle_slide_01", 0.75);
  }

  const Vec2 Target = GetPointXY(LeastPosition);
  double SnapTime = -1.0;
  if (AnimationManager* Animations = AnimationManagerRef.Get()) {
    SnapTime = Animations->MoveNodeToXYUsingLinearInterp(Ref<Base2D>(this), Ref<BaseComponent>(Button), Target,
                                                         SnapTimeAtNoDistance, SnapTimeAtFullDistance, SnapAddedTime,
                                                         0.0, SnapFullDistance, true, true, platform::TweenCurve::Quad,
                                                         platform::TweenEase::InOut);
  }
  if (SnapTime >= 0.0) {
    ++NumAnimatingPieces;
  } else {
    // Without the move the case would stay locked: the piece lands at once instead.
    Log::Line("ERROR: " + GetName() + " could not animate the snap of " + Button->ComponentID);
    Button->SetComponentToPosition(Target);
  }

  bool bCanTestSolution = true;
  const int Rider = PieceNum == CarrierNum ? GetLatchedPiece() : -1;
  if (Rider > 0) {
    ButtonRectDragComponent* RiderButton = GetPieceButton(Rider);
    const int RiderPoint = RiderPointForCarrier(LeastPosition);
    if (RiderPoint > 0) {
      PiecePositions[static_cast<size_t>(Rider - 1)] = RiderPoint;
    } else {
      Log::Line("ERROR: Bad value for LeastPosition " + std::to_string(LeastPosition));
    }
    if (RiderButton == nullptr) {
      Log::Line("ERROR: LatchedPiece == null for " + PieceID(Rider));
      bCanTestSolution = false;
    } else if (SnapTime >= 0.0) {
      // Corner was read before the snap, so Target - Corner is the carrier's whole remaining way.
      // If that is 12 pixels, the rider goes the same 12 in the same time and stays seated.
      SnapPiece(*RiderButton, RiderButton->GetComponentPosition() + (Target - Corner), SnapTime);
    } else {
      RiderButton->SetComponentToPositionByDeltaPos(Target - Corner);
    }
  }
  if (bCanTestSolution && CheckIfComplete()) OpenCase(true);
  // With nothing in motion no OnTweenComplete will follow, so the lock taken above is released
  // here. After the solution it is kept.
  if (NumAnimatingPieces == 0 && !bPuzzleIsComplete) {
    bLockInteraction = false;
    EnableInteractionOfComponents();
    SetMinTargetFPS();
  }
}

// Counts a move only when one was started: each count is taken back by one completed tween, and a
// count too many would leave the case locked.
void Scene20::SnapPiece(ButtonRectDragComponent& Button, Vec2 Target, double Time) {
  AnimationManager* Animations = AnimationManagerRef.Get();
  if (Animations == nullptr) {
    Button.SetComponentToPosition(Target);
    return;
  }
  Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(&Button), Target, Time, true, true,
                           platform::TweenCurve::Quad, platform::TweenEase::InOut);
  ++NumAnimatingPieces;
}

void Scene20::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BasePuzzleGameScene::OnTweenComplete(Obj, Key);
  if (Key != PositionKey || Obj == nullptr) return;
  // Only moves of the drag areas were counted, so only their tweens may lower the count. Carrier
  // and rider together make two, and the lock opens with the second.
  bool bIsPieceArea = false;
  for (int PieceNum = 1; PieceNum <= NumPieces; ++PieceNum) bIsPieceArea = bIsPieceArea || Obj == GetPieceButton(PieceNum);
  if (!bIsPieceArea || NumAnimatingPieces <= 0) return;
  --NumAnimatingPieces;
  // After the solution the pieces stay locked until the scene leaves.
  if (NumAnimatingPieces > 0 || bPuzzleIsComplete) return;
  bLockInteraction = false;
  EnableInteractionOfComponents();
  SetMinTargetFPS();
}

// Completion, skip and reset

void Scene20::OpenCase(bool bShouldPlaySound) {
  // DragPiece, SolvePuzzle and ResetScene test this flag, so none of them moves a piece or opens
  // the case again during the delay before the scene returns.
  bPuzzleIsComplete = true;
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain(DisplayCaseKey, "open");
  GoBackSceneAfterDelay(ReturnDelay);
  if (!bShouldPlaySound) return;
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, CompleteSoundDelay, [this] {
      if (!bSceneIsDeleted) PlayCompleteSound();
    });
  }
}

void Scene20::PlayCompleteSound() { PlaySound("sfx_puzzle_unlock_02", 0.2); }

// HandleDragEnd reads the held piece, so it is cleared only afterwards. That also happens when
// HandleDragEnd gave up early, so the next press is not refused.
void Scene20::ReleaseMovingPiece() {
  HandleDragEnd();
  MovingPieceNum = -1;
  MovingPieceComponent = nullptr;
}

void Scene20::SolvePuzzle() {
  if (bPuzzleIsComplete) return;
  if (ButtonRectDragComponent* Held = MovingPieceComponent.Get()) {
    // A piece in the player's fingers would stay between two points: it is let go as a release
    // lets it go, onto its nearest point, which may itself open the case.
    Held->ResetAllDragData();
    ReleaseMovingPiece();
    if (bPuzzleIsComplete) return;
  }
  OpenCase(true);
}

void Scene20::ResetScene() {
  BasePuzzleGameScene::ResetScene();
  // A piece under a finger or on its way to a point would end up off its recorded point.
  if (bPuzzleIsComplete || bLockInteraction || NumAnimatingPieces > 0 || MovingPieceComponent) return;
  // The points have to be set first, since PlaceAllPieces takes each position from them.
  PiecePositions = StartPositions;
  PiecesAreLatchedToPiece1.fill(false);
  PlaceAllPieces();
}
