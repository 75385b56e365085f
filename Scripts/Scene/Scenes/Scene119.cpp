/*
 * Runs a sliding-block puzzle on a garbage can in which three upright pieces each turn a dial, and
 * the can opens once all three have left their starting cells. PiecePositions holds the recorded
 * cell of each piece and is what gets saved; the buttons hold the places on screen. DragPiece
 * moves a button freely along its line, OnDragPieceEnd records the nearest cell and starts the
 * snap, and OnTweenComplete ends the lock on the board. Dial angles are computed from the button
 * boxes, so the pieces must be laid out before the dials are updated.
 */
#include "Scripts/Scene/Scenes/Scene119.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Math/Math.h"
#include "Scripts/Scene/InGameUI/IconUI.h"

using platform::Log;
using platform::Ref;
using platform::Vec2;

// Piece numbers start at 1 and the arrays at 0, so piece 17 is entry 16. The values are the shape
// numbers 1 to 4 that ShapeOf takes.
const std::array<int, Scene119::NumPieces> Scene119::PieceTypes{3, 1, 3, 4, 1, 2, 2, 2, 2, 1,
                                                                3, 1, 4, 2, 4, 1, 1, 2, 1};
// A cell is a flat index, row by row from the top left, and names the piece's top left corner. On
// ten columns, piece 17 starts on cell 42, which is row 4, column 2.
const Scene119::Layout Scene119::StartCells{0, 3, 5, 8, 9, 11, 16, 22, 24, 26, 30, 33, 35, 37, 29, 40, 42, 46, 48};
// The dial pieces 17, 13 and 19 stand on cells 12, 15 and 38 here instead of 42, 35 and 48, which
// is what opens the can.
const Scene119::Layout Scene119::SolvedCells{0, 3, 5, 8, 9, 10, 16, 20, 23, 46, 30, 43, 15, 33, 29, 40, 12, 44, 38};

namespace {

constexpr const char* PieceKeyPrefix = "s119_piece";
constexpr const char* GarbageCanKey = "3_GarbageCan";
// The tween key that OnTweenComplete takes as the end of a piece's move; other tweens are ignored
// there.
constexpr const char* PositionKey = ":position";

// Top left corners of the first and the last cell, in fractions of the virtual screen. The board
// itself reaches one cell further to the right and down.
constexpr Vec2 FirstGridPoint{0.262, 0.1041};
constexpr Vec2 LastGridPoint{0.77135, 0.6043};
// One cell's side as a fraction of the width. It serves for both directions, which keeps the cells
// square.
constexpr double PieceGridSize = 0.056;
constexpr double MaxMoveSpeed = 0.075;
constexpr double DraggingDistanceToPlaySoundRel = 0.01;
// A fraction of a cell, not of the width: with a cell 56 wide the margin is 0.14.
constexpr double PieceButtonMargin = 0.0025;

// The snap: 0.02 s plus 0.48 s over the first tenth of the width, plus 0.05 s.
constexpr double SnapTimeAtNoDistance = 0.02;
constexpr double SnapTimeAtFullDistance = 0.5;
constexpr double SnapAddedTime = 0.05;
constexpr double SnapFullDistance = 0.1;

constexpr double ReturnDelay = 2.5;
constexpr double CompleteSoundDelay = 0.05;

// Size in cells and direction of travel for one kind of piece; a piece slides along its longer
// side.
struct PieceShape {
  int Columns;
  int Rows;
  bool bSlidesVertically;
  // The shadow's box in constraint form of the piece's image box.
  Vector4QVL ShadowConstraints;
};

// Numbers outside 1 to 4 are clamped, so the lookup stays within the array: 0 gives the first
// shape and 9 the last.
const PieceShape& ShapeOf(int PieceType) {
  static const std::array<PieceShape, 4> Shapes{{
      {1, 2, true, {-0.275, 0.735, -0.225, 0.825}},
      {2, 1, false, {-0.225, 0.825, -0.275, 0.735}},
      {3, 1, false, {-0.12, 0.88, -0.275, 0.735}},
      {1, 3, true, {-0.275, 0.735, -0.12, 0.88}},
  }};
  return Shapes[static_cast<size_t>(std::clamp(PieceType, 1, 4) - 1)];
}

struct DialDefinition {
  // The piece whose rise turns the dial.
  int PieceNum;
  Vec2 Centre;
};

// The three pieces are upright and start with their lower end in the bottom row, so they can leave
// their starting cells only by going up.
constexpr std::array<DialDefinition, Scene119::NumDials> Dials{{
    {17, {0.39706, 0.772}},
    {13, {0.5679, 0.772}},
    {19, {0.73724, 0.772}},
}};

// The rotation centre of the dial pictures, and their size in fractions of the virtual screen.
constexpr Vec2 DialPivot{0.513, 0.611};
constexpr Vec2 DialSize{0.1375 * 1.234, 0.1375 * 1.77777};
constexpr double DialShadowScale = 1.25;
constexpr double ClosedDialAngle = 313.4;
constexpr double OpenDialAngle = 359.9;
// Below this rest of the piece's travel the dial stands fully open.
constexpr double DialTravelStart = 0.0675;
// A power above 1 makes the dial react early: with half a cell left, 0.5 to the power 2.3 is about
// 0.2. The dial is fully open once about 0.31 of a cell is left.
constexpr double DialTravelPower = 2.3;
// Openness in degrees: a dial opens at 70 and closes again only at 20.
constexpr double DialOpensAt = 70.0;
// The gap between the two limits keeps a piece that trembles near one of them from switching the
// lock and its sound again and again.
constexpr double DialClosesAt = 20.0;

struct RimImage {
  const char* File;
  const char* ID;
  Vector4QVL Constraints;
  double Alpha;
};

// The can's rim, drawn above pieces and dials.
const std::array<RimImage, 4> RimImages{{
    {"scene119_handle.png", "handle", {0.415, 1.0 / 0.585, 0.0, 1.0 / 0.085}, 1.0},
    {"scene119_topside.png", "topside", {0.215, 1.0 / 0.83, 0.035, 1.0 / 0.115}, 0.75},
    {"scene119_rightside.png", "rightside", {0.795, 1.0 / 0.865, 0.06, 1.0 / 0.87}, 0.775},
    {"scene119_leftside.png", "leftside", {0.165, 1.0 / 0.255, 0.06, 1.0 / 0.87}, 0.8},
}};
// Must stay above PieceDrawOrder, which the dials use too, or pieces would slide over the can's
// rim.
constexpr int RimDrawOrder = 4;
constexpr int PieceDrawOrder = 2;

// Gives the dial's index from 0, or -1 for a piece that turns none; callers test for this before
// they use it as an index.
int DialDrivenBy(int PieceNum) {
  for (size_t Dial = 0; Dial < Dials.size(); ++Dial) {
    if (Dials[Dial].PieceNum == PieceNum) return static_cast<int>(Dial);
  }
  return -1;
}

std::string PieceID(int PieceNum) { return "Piece_" + std::to_string(PieceNum); }
// Dials count from 0 in code and from 1 in names: dial 0 with image 2 gives "Dial_1_Image_rot2".
// Loading, layout and rotation find the pictures by this name.
std::string DialImageID(int Dial, int Image) {
  return "Dial_" + std::to_string(Dial + 1) + "_Image_rot" + std::to_string(Image);
}

bool DoRectsIntersect(const Vector4QVL& A, const Vector4QVL& B) {
  // Boxes that only touch do not meet.
  return A.X < B.Z && A.Z > B.X && A.Y < B.W && A.W > B.Y;
}

}  // namespace

Scene119::Scene119() : BoardGrid(NumColumns, NumRows, FirstGridPoint, LastGridPoint) {
  SceneNum = 119;
  BackSceneNum = 98;
  bAddColorOverlayToScene = true;
  HighARMaxOffsetBiasY = 0.8;
  HighARMaxGlobalShiftX = 0.02;
}

// Saved state

int Scene119::FindFirstMisplacedPiece(const Layout& Cells) {
  // Gives the index, from 0, of the first piece that breaks a rule, or -1 for a playable board.
  // Pieces mark the cells they cover, so of two overlapping pieces the later one is reported.
  std::array<bool, NumColumns * NumRows> Taken{};
  for (int Piece = 0; Piece < NumPieces; ++Piece) {
    const int Cell = Cells[Piece];
    if (Cell < 0 || Cell >= NumColumns * NumRows) return Piece;
    const PieceShape& Shape = ShapeOf(PieceTypes[Piece]);
    const int Row = Cell / NumColumns;
    const int Column = Cell % NumColumns;
    // Keeps a piece from running over the edge into the next row: a piece two cells wide on column
    // 9 of ten would need column 10.
    if (Column + Shape.Columns > NumColumns || Row + Shape.Rows > NumRows) return Piece;
    const int StartCell = StartCells[Piece];
    // Pieces slide along one line, so an upright one must still be in its starting column and a
    // flat one in its starting row. Any other place could not have been reached by play.
    if (Shape.bSlidesVertically ? Column != StartCell % NumColumns : Row != StartCell / NumColumns) return Piece;
    for (int Down = 0; Down < Shape.Rows; ++Down) {
      for (int Across = 0; Across < Shape.Columns; ++Across) {
        bool& Covered = Taken[static_cast<size_t>((Row + Down) * NumColumns + Column + Across)];
        if (Covered) return Piece;
        Covered = true;
      }
    }
  }
  return -1;
}

bool Scene119::IsLayoutValid(const Layout& Cells) { return FindFirstMisplacedPiece(Cells) < 0; }

// Reads the saved cells and falls back to the whole starting layout if one is unusable. Replacing
// a single piece could put it on top of another.
SavedPuzzleValues Scene119::ReadPiecePositions(const SaveDictionary& PuzzleStore) {
  const std::vector<int> Start(StartCells.begin(), StartCells.end());
  SavedPuzzleValues Saved =
      PuzzleSaveValues::ReadIntegers(PuzzleStore, PieceKeyPrefix, Start, 0, NumColumns * NumRows - 1);
  if (Saved.IsStartingLayout()) return Saved;
  Layout Cells{};
  std::copy(Saved.Values.begin(), Saved.Values.end(), Cells.begin());
  // Each value is a cell, but together they must still make a board.
  const int Misplaced = FindFirstMisplacedPiece(Cells);
  if (Misplaced < 0) return Saved;
  // The index counts from 0 and the saved keys from 1, so the key named is that of the misplaced
  // piece.
  return PuzzleSaveValues::StartingLayout(Start, PuzzleSaveValues::KeyFor(PieceKeyPrefix, Misplaced + 1));
}

// Entry and leave

void Scene119::Ready() {
  BasePuzzleGameScene::Ready();
  SetWorldEnvironmentForAct3Exterior(0.25);
  PlayAct3ExteriorAmienceSounds();
  ShowHideResetButton(false);
  SetDarkSceneAlpha(0.025);
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    // A can that is already open shows its board for 2.5 s and goes back. The complete flag set
    // here refuses drags and resets meanwhile.
    if (Store->GetValueFromMain(GarbageCanKey) == platform::Variant("open")) {
      bPuzzleIsComplete = true;
      GoBackSceneAfterDelay(ReturnDelay);
    }
    const SavedPuzzleValues Saved = ReadPiecePositions(Store->GetPuzzleInventory());
    PuzzleSaveValues::LogIfStartingLayout(Saved, Store->GetPuzzleInventory(), GetName());
    std::copy(Saved.Values.begin(), Saved.Values.end(), PiecePositions.begin());
  } else {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " starts from its starting layout");
  }
  LoadRimImages();
  LoadAllDials();
  LoadAllPieces();
  // Order matters from here: the layout needs the loaded components, and the dials read their
  // angle from the placed buttons. The dials are set silently, since nothing has moved yet.
  UpdateAllPositions();
  UpdateAllDialRotations(false);
  SetProcess(true);
}

// Saves on the way out and brings back the reset button that Ready hid.
void Scene119::ExecuteOnLeaveScene() {
  BasePuzzleGameScene::ExecuteOnLeaveScene();
  SaveScene();
  ShowHideResetButton(true);
}

void Scene119::SaveScene() {
  // Saves recorded cells, not screen places, so a piece still held or still snapping is stored on
  // a whole cell.
  SavePuzzleIntegers(PieceKeyPrefix, {PiecePositions.begin(), PiecePositions.end()});
}

// Building

void Scene119::LoadRimImages() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  for (const RimImage& Rim : RimImages) {
    ImageComponent* Image =
        Factory->LoadImageFromConstraints(GetAssetPath() + Rim.File, Rim.Constraints, Ref<Base2D>(this), Rim.ID).Get();
    if (Image == nullptr) continue;
    Image->SetComponentAlpha(Rim.Alpha);
    Image->SetZIndex(RimDrawOrder);
  }
}

void Scene119::LoadAllDials() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no dials");
    return;
  }
  for (int Dial = 0; Dial < NumDials; ++Dial) {
    const std::string Number = std::to_string(Dial + 1);
    ImageComponent* Shadow = Factory
                                 ->LoadImageWithCustomPosition(GetAssetPath() + "scene119_dial_shadow.png",
                                                               Ref<Base2D>(this), "Dial_" + Number + "_Shadow")
                                 .Get();
    // Two pictures of the same dial lie on one spot; UpdateDialRotation turns both and changes the
    // alpha of the second to blend them.
    std::array<ImageComponent*, 2> Images{};
    for (int Image = 1; Image <= 2; ++Image) {
      Images[Image - 1] = Factory
                              ->LoadImageWithCustomPosition(
                                  GetAssetPath() + "scene119_dial" + Number + "_rot" + std::to_string(Image) + ".png",
                                  Ref<Base2D>(this), DialImageID(Dial, Image))
                              .Get();
      if (ImageComponent* Each = Images[Image - 1]) {
        Each->SetPositionOffset(DialPivot);
        Each->SetZIndex(PieceDrawOrder);
        Each->SetComponentBrightness(0.95);
      }
    }
    if (Shadow != nullptr) {
      Shadow->SetPositionOffset(DialPivot);
      Shadow->SetComponentAlpha(0.75);
      // The shadow is tethered to one picture only, so that it has a single leader.
      if (Images[0] != nullptr) Images[0]->AddTetheredComponent(Ref<BaseComponent>(Shadow));
    }
  }
}

// Builds a button, a shadow and an image for each piece. The button is what the player drags and
// what collisions are tested against; the other two are tethered to it. SetPiecesToPosition gives
// them their places afterwards.
void Scene119::LoadAllPieces() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no pieces");
    return;
  }
  for (int PieceNum = 1; PieceNum <= NumPieces; ++PieceNum) {
    const std::string ID = PieceID(PieceNum);
    const std::string Type = std::to_string(PieceTypes[PieceNum - 1]);
    ButtonRectDragComponent* Button =
        Factory
            ->LoadDragRectButtonWithCustomPosition(
                Ref<Base2D>(this),
                [Self = Ref<Scene119>(this)](const std::string& ComponentID, const std::string& EventID,
                                             const DragPayload& Payload) {
                  // The callback goes through a Ref and does nothing once that no longer yields
                  // the scene.
                  if (Scene119* Scene = Self.Get()) Scene->DragPiece(ComponentID, EventID, Payload.Movement);
                },
                ID)
            .Get();
    PieceButtons[PieceNum - 1] = Button;
    ImageComponent* Shadow = Factory
                                 ->LoadImageWithCustomPosition(GetAssetPath() + "scene119_piece" + Type + "_shadow.png",
                                                               Ref<Base2D>(this), ID + "_Shadow")
                                 .Get();
    ImageComponent* Image = Factory
                                ->LoadImageWithCustomPosition(GetAssetPath() + "scene119_piece" + Type + ".png",
                                                              Ref<Base2D>(this), ID + "_Image")
                                .Get();
    if (Shadow != nullptr) Shadow->SetComponentAlpha(0.65);
    if (Image != nullptr) {
      Image->SetComponentBrightness(0.965);
      Image->SetZIndex(PieceDrawOrder);
    }
    // A piece without a button can still be drawn, but it cannot be dragged and does not block
    // others.
    if (Button == nullptr) continue;
    // The scene moves the piece itself, within the board and around the other pieces.
    Button->bShouldMoveOnDrag = false;
    if (Shadow != nullptr) Button->AddTetheredComponent(Ref<BaseComponent>(Shadow));
    if (Image != nullptr) Button->AddTetheredComponent(Ref<BaseComponent>(Image));
  }
}

// Layout

void Scene119::HandleResize() {
  // Cell sizes and positions depend on the screen, so all pieces are laid out again from their
  // recorded cells.
  BasePuzzleGameScene::HandleResize();
  UpdateAllPositions();
}

void Scene119::UpdateAllPositions() {
  // Comes first, because the layout of dials and pieces uses the cell size and corner points
  // computed here.
  SetAbsVars();
  SetDialsToPosition();
  SetPiecesToPosition();
}

void Scene119::SetAbsVars() {
  PieceGridSizeAbs = GetAbsWidthForRelWidth(PieceGridSize);
  PieceButtonMarginAbs = PieceButtonMargin * PieceGridSizeAbs;
  MaxMoveSpeedAbs = GetAbsWidthForRelWidth(MaxMoveSpeed);
  DraggingDistanceToPlaySoundAbs = GetAbsWidthForRelWidth(DraggingDistanceToPlaySoundRel);
  FirstPointAbs = GetXYForLeadingTop(FirstGridPoint);
  LastPointAbs = GetXYForLeadingTop(LastGridPoint);
  // The last point is a cell's top left corner, so one more cell side is added to reach the
  // board's right and bottom edges.
  BoardBoundsAbs = {FirstPointAbs.x, FirstPointAbs.y, LastPointAbs.x + PieceGridSizeAbs,
                    LastPointAbs.y + PieceGridSizeAbs};
}

void Scene119::SetDialsToPosition() {
  const Vec2 Size{GetAbsWidthForRelWidth(DialSize.x), GetAbsHeightForRelHeight(DialSize.y)};
  for (int Dial = 0; Dial < NumDials; ++Dial) {
    const Vec2 Centre = GetXYForLeadingTop(Dials[static_cast<size_t>(Dial)].Centre);
    for (int Image = 1; Image <= 2; ++Image) {
      if (auto* Each = dynamic_cast<ImageComponent*>(GetComponentByName(DialImageID(Dial, Image)))) {
        // The box begins at the dial's centre instead of surrounding it, because LoadAllDials gave
        // the pictures the DialPivot offset.
        Each->SetDimensionOfRect({Centre.x, Centre.y, Centre.x + Size.x, Centre.y + Size.y}, true, true, 1.0, 1.0,
                                 false);
      }
    }
    if (auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName("Dial_" + std::to_string(Dial + 1) + "_Shadow"))) {
      const Vec2 ShadowSize = Size * DialShadowScale;
      Shadow->SetDimensionOfRect({Centre.x, Centre.y, Centre.x + ShadowSize.x, Centre.y + ShadowSize.y});
    }
  }
}

Vec2 Scene119::GetXYForPosition(int Cell) const {
  const std::optional<Vec2> Point = BoardGrid.GetGridValueForFlatIndex(Cell);
  // A cell outside the grid falls back to the first cell's corner, so the layout still gets a
  // usable point.
  return GetXYForLeadingTop(Point.value_or(FirstGridPoint));
}

Vector4QVL Scene119::GetPieceBoxForCell(int Cell, int PieceType) const {
  const PieceShape& Shape = ShapeOf(PieceType);
  const Vec2 Corner = GetXYForPosition(Cell);
  // With a cell side of 56, a flat piece of three cells is 168 by 56.
  return {Corner.x, Corner.y, Corner.x + Shape.Columns * PieceGridSizeAbs, Corner.y + Shape.Rows * PieceGridSizeAbs};
}

// The button is slightly smaller than its image. The small gap keeps resting neighbours from
// counting as overlapping through rounding, which would stop them from sliding past each other.
Vector4QVL Scene119::GetButtonBoxForCell(int Cell, int PieceType) const {
  Vector4QVL Box = GetPieceBoxForCell(Cell, PieceType);
  Box.ShrinkByFloat(PieceButtonMarginAbs);
  return Box;
}

// Image and shadow are built on the full cell box and the button on the shrunken one. Places come
// from PiecePositions, so a piece that is between cells returns to its recorded one.
void Scene119::SetPiecesToPosition() {
  for (int PieceNum = 1; PieceNum <= NumPieces; ++PieceNum) {
    const int Type = PieceTypes[PieceNum - 1];
    const int Cell = PiecePositions[PieceNum - 1];
    const Vector4QVL ImageBox = GetPieceBoxForCell(Cell, Type);
    const std::string ID = PieceID(PieceNum);
    if (auto* Image = dynamic_cast<ImageComponent*>(GetComponentByName(ID + "_Image"))) {
      Image->SetDimensionOfRect(ImageBox, true, true, 1.0, 1.0, false);
    }
    if (auto* Shadow = dynamic_cast<ImageComponent*>(GetComponentByName(ID + "_Shadow"))) {
      Shadow->SetDimensionOfRect(
          ScreenManager::GetBoundingBoxForConstraintsFromBoundingBox(ShapeOf(Type).ShadowConstraints, ImageBox), true,
          true, 1.0, 1.0, false);
    }
    if (ButtonRectDragComponent* Button = GetPieceButton(PieceNum)) {
      Button->SetDimensionOfRect(GetButtonBoxForCell(Cell, Type), true, true, false);
    }
  }
}

ButtonRectDragComponent* Scene119::GetPieceButton(int PieceNum) const {
  // Takes piece numbers from 1. Out-of-range numbers, including the -1 of a failed ID lookup, give
  // null, so callers check one result for both cases.
  if (PieceNum < 1 || PieceNum > NumPieces) return nullptr;
  return PieceButtons[static_cast<size_t>(PieceNum - 1)].Get();
}

// Dragging

int Scene119::GetPieceNumFromID(const std::string& ComponentID) {
  // Reads the digits after the last underscore: "Piece_17" gives 17, while "Piece_17_Image" gives
  // -1.
  const size_t Underscore = ComponentID.rfind('_');
  if (Underscore == std::string::npos || Underscore + 1 >= ComponentID.size()) return -1;
  int PieceNum = 0;
  for (size_t Index = Underscore + 1; Index < ComponentID.size(); ++Index) {
    const char Digit = ComponentID[Index];
    // The size test stops long numbers before they can overflow: with 19 pieces, "2000" is refused
    // at its third digit, when the value is already 20.
    if (Digit < '0' || Digit > '9' || PieceNum > NumPieces) return -1;
    PieceNum = PieceNum * 10 + (Digit - '0');
  }
  return PieceNum >= 1 && PieceNum <= NumPieces ? PieceNum : -1;
}

bool Scene119::CheckIfPieceIsOutOfBounds(const Vector4QVL& Box) const {
  return Box.X < BoardBoundsAbs.X || Box.Z > BoardBoundsAbs.Z || Box.Y < BoardBoundsAbs.Y ||
         Box.W > BoardBoundsAbs.W;
}

bool Scene119::CheckIfPieceIntersectsOtherPieces(const Vector4QVL& Box, int PieceNum) const {
  for (int Other = 1; Other <= NumPieces; ++Other) {
    if (Other == PieceNum) continue;
    const ButtonRectDragComponent* Button = GetPieceButton(Other);
    // Compares with where the other buttons stand on screen, not with their recorded cells.
    if (Button != nullptr && DoRectsIntersect(Box, Button->GetComponentDimension())) return true;
  }
  return false;
}

// Handles one drag from start to end. Start records the piece, Moved shifts its button when the
// new place is free, and End snaps it to a cell. The record of the held piece links the three, and
// events for other pieces do not pass it.
void Scene119::DragPiece(const std::string& ComponentID, const std::string& EventID, Vec2 DelPos) {
  // The dragged piece snaps to a cell at its release, also when the board or the scene change
  // locked while it was held; the end of a drag the board refused does nothing.
  if (EventID == DragEvent::End) {
    const ButtonRectDragComponent* Button = DraggingPieceButton.Get();
    // A refused start left no record, or the record of another piece, so its end must not snap
    // anything.
    if (Button == nullptr || Button->ComponentID != ComponentID) return;
    OnDragPieceEnd();
    ClearDragRecord();
    return;
  }
  if (bLockPieces || bPuzzleIsComplete || !CanTransitionScene()) return;
  if (EventID == DragEvent::Start) {
    // The board follows one finger: a second one on another piece moves nothing.
    if (DraggingPieceButton) return;
    const int PieceNum = GetPieceNumFromID(ComponentID);
    ButtonRectDragComponent* Button = GetPieceButton(PieceNum);
    if (Button == nullptr) {
      Log::Line("ERROR: " + ComponentID + " is not a piece of " + GetName());
      return;
    }
    // The higher frame rate lasts through the drag and the snap; OnPieceSnapEnded lowers it again.
    SetMaxTargetFPS();
    DraggingPieceButton = Button;
    DraggingPieceNum = PieceNum;
    DraggingPieceType = PieceTypes[PieceNum - 1];
    // From now on Process turns this piece's dial on each frame, so that it follows both the
    // finger and the snap.
    if (const int Dial = DialDrivenBy(PieceNum); Dial >= 0) ShouldUpdateDialRotations[Dial] = true;
    return;
  }
  if (EventID == DragEvent::Moved) {
    if (DraggingPieceType == -1 || DraggingPieceNum == -1) {
      Log::Line("ERROR: DraggingPieceType == -1 or DraggingPieceNum == -1");
      return;
    }
    ButtonRectDragComponent* Button = DraggingPieceButton.Get();
    if (Button == nullptr) {
      Log::Line("ERROR: DraggingPieceButton == null");
      return;
    }
    if (Button->ComponentID != ComponentID) return;
    Vec2 Movement = DelPos;
    // The movement across the piece's line is dropped, which keeps upright pieces in their column
    // and flat ones in their row.
    if (ShapeOf(DraggingPieceType).bSlidesVertically) {
      Movement.x = 0.0;
    } else {
      Movement.y = 0.0;
    }
    const double Length = Movement.Length();
    // Shortens a jump but keeps its direction: with a limit of 75, a movement of 150 is halved.
    // The limit also keeps a piece from leaping over a neighbour, since it would have to cover its
    // own two cells and the neighbour's one, 168 at a cell side of 56.
    if (Length >= MaxMoveSpeedAbs && Length > 0.0) Movement = Movement * (MaxMoveSpeedAbs / Length);
    Vector4QVL Moved = Button->GetComponentDimension();
    Moved.AddVector2(Movement);
    // No partial move up to a neighbour: the next, smaller movements bring it up to touching.
    if (CheckIfPieceIsOutOfBounds(Moved) || CheckIfPieceIntersectsOtherPieces(Moved, DraggingPieceNum)) return;
    // Moving the button is enough, as image and shadow are tethered to it.
    Button->SetComponentToPositionByDeltaPos(Movement);
    return;
  }
}

void Scene119::ClearDragRecord() {
  DraggingPieceButton = nullptr;
  DraggingPieceNum = -1;
  DraggingPieceType = -1;
}

// Turns a corner on screen into the nearest cell. On ten columns, a corner at 0.4 of the width
// gives 9 x (0.4 - 0.262) / 0.50935 = 2.4, so column 2. A span of 0 gives column or row 0 instead
// of a division by zero.
int Scene119::GetClosestPosition(Vec2 Corner, int PieceType) const {
  const PieceShape& Shape = ShapeOf(PieceType);
  const double SpanX = LastPointAbs.x - FirstPointAbs.x;
  const double SpanY = LastPointAbs.y - FirstPointAbs.y;
  const double Column = SpanX != 0.0 ? std::round((NumColumns - 1) * (Corner.x - FirstPointAbs.x) / SpanX) : 0.0;
  const double Row = SpanY != 0.0 ? std::round((NumRows - 1) * (Corner.y - FirstPointAbs.y) / SpanY) : 0.0;
  // The limit leaves room for the whole piece: one that is three cells wide can start at column 7
  // of ten at most.
  const int ColumnOnBoard = static_cast<int>(std::clamp(Column, 0.0, static_cast<double>(NumColumns - Shape.Columns)));
  const int RowOnBoard = static_cast<int>(std::clamp(Row, 0.0, static_cast<double>(NumRows - Shape.Rows)));
  return RowOnBoard * NumColumns + ColumnOnBoard;
}

void Scene119::OnDragPieceEnd() {
  // DragPiece has already checked that the button exists, and it clears the drag record only after
  // this method returns.
  ButtonRectDragComponent* Button = DraggingPieceButton.Get();
  const int PieceNum = DraggingPieceNum;
  // No new drag may start until the snap has ended, so the other pieces stand still on their cells
  // meanwhile.
  bLockPieces = true;
  const Vector4QVL Box = Button->GetComponentDimension();
  const Vec2 Corner{Box.X, Box.Y};
  // The cell needs no further collision test: the piece overlapped no resting neighbour, so the
  // cells on either side of its place are free for it.
  const int Cell = GetClosestPosition(Corner, DraggingPieceType);
  const Vector4QVL Target = GetButtonBoxForCell(Cell, DraggingPieceType);
  const Vec2 TargetCorner{Target.X, Target.Y};
  // Small corrections stay silent; the slide is heard from a snap of 0.01 of the width upwards.
  if (Corner.DistanceTo(TargetCorner) >= DraggingDistanceToPlaySoundAbs) PlaySound("sfx_puzzle_slide_01", 0.5);
  // Recorded before the animation ends, so saving during the snap and the completion check below
  // already see the new cell.
  PiecePositions[PieceNum - 1] = Cell;
  // The button stands on its box's corner, so the corner's move is the button's.
  const Vec2 Destination = Button->GetComponentPosition() + (TargetCorner - Corner);
  AnimationManager* Animations = AnimationManagerRef.Get();
  const double SnapTime =
      Animations != nullptr
          ? Animations->MoveNodeToXYUsingLinearInterp(Ref<Base2D>(this), Ref<BaseComponent>(Button), Destination,
                                                      SnapTimeAtNoDistance, SnapTimeAtFullDistance, SnapAddedTime, 0.0,
                                                      SnapFullDistance)
          : -1.0;
  // A negative time stands for a move that did not start, also when there is no animation manager.
  if (SnapTime < 0.0) {
    // Without the move the piece would stay locked: it lands at once instead.
    Log::Line("ERROR: " + GetName() + " could not animate the snap of " + Button->ComponentID);
    Button->SetComponentToPosition(Destination);
    OnPieceSnapEnded(PieceNum);
  }
  // Checked at the release, not at the end of the snap, so the can may open while the piece is
  // still sliding into place.
  if (CheckIfComplete()) CompletePuzzle();
}

void Scene119::OnTweenComplete(platform::Object* Obj, const std::string& Key) {
  BasePuzzleGameScene::OnTweenComplete(Obj, Key);
  // Other tweens also arrive here; just the end of a position move on one of the piece buttons may
  // unlock the board.
  if (Key != PositionKey) return;
  for (int PieceNum = 1; PieceNum <= NumPieces; ++PieceNum) {
    if (Obj != nullptr && Obj == GetPieceButton(PieceNum)) {
      OnPieceSnapEnded(PieceNum);
      return;
    }
  }
}

// Ends what the drag started: the lock, the higher frame rate and the dial's update per frame. It
// is also called directly when the snap could not be animated.
void Scene119::OnPieceSnapEnded(int PieceNum) {
  bLockPieces = false;
  SetMinTargetFPS();
  const int Dial = DialDrivenBy(PieceNum);
  if (Dial < 0) return;
  ShouldUpdateDialRotations[Dial] = false;
  // One last update sets the dial by the piece's resting place, since Process no longer does so.
  UpdateDialRotation(Dial);
}

// Dials

void Scene119::Process(double /*Delta*/) {
  for (int Dial = 0; Dial < NumDials; ++Dial) {
    if (ShouldUpdateDialRotations[Dial]) UpdateDialRotation(Dial);
  }
}

void Scene119::UpdateAllDialRotations(bool bShouldPlaySound) {
  for (int Dial = 0; Dial < NumDials; ++Dial) UpdateDialRotation(Dial, bShouldPlaySound);
}

// Turns one dial by how far its piece has left the bottom row, then updates its lock state, the
// sound and the blend of its two pictures. Without a button or a cell size there is nothing to
// measure, so the dial stays as it is.
void Scene119::UpdateDialRotation(int Dial, bool bShouldPlaySound) {
  if (Dial < 0 || Dial >= NumDials) return;
  const ButtonRectDragComponent* Button = GetPieceButton(Dials[static_cast<size_t>(Dial)].PieceNum);
  if (Button == nullptr || PieceGridSizeAbs <= 0.0) return;
  // How far the piece's bottom still reaches into the bottom row, in cell sides.
  double Reach = (Button->GetComponentDimension().W - LastPointAbs.y) / PieceGridSizeAbs;
  // Limits the value to 0 to 1: a piece more than one row up changes nothing further, and the
  // power is taken only of values in between.
  if (Reach <= 0.0) {
    Reach = 0.0;
  } else if (Reach >= 1.0) {
    Reach = 1.0;
  } else {
    Reach = std::pow(Reach, DialTravelPower);
  }
  // More reach means a smaller angle. With half a cell left the value is about 0.2, which gives an
  // angle of about 353 degrees.
  const double Angle =
      Math::LinearInterp(std::clamp(Reach, DialTravelStart, 1.0), DialTravelStart, 1.0, OpenDialAngle, ClosedDialAngle);
  for (int Image = 1; Image <= 2; ++Image) {
    if (BaseComponent* Each = GetComponentByName(DialImageID(Dial, Image))) Each->SetComponentRotation(Angle);
  }
  // Stretches the dial's 46.5 degrees of travel to 0 to 90: an angle of 353 becomes about 77,
  // above the limit for opening.
  const double Openness = Math::LinearInterp(Angle, ClosedDialAngle, OpenDialAngle, 0.0, 90.0);
  // True means open. In terms of travel, the dial opens when about 0.57 of a cell is left and
  // locks again at about 0.9; in between it keeps its state.
  bool& bIsOpen = DialsLocks[static_cast<size_t>(Dial)];
  if (Openness >= DialOpensAt && !bIsOpen) {
    bIsOpen = true;
    if (bShouldPlaySound) PlayUnlockSound();
  } else if (Openness <= DialClosesAt && bIsOpen) {
    bIsOpen = false;
    if (bShouldPlaySound) PlayLockSound();
  }
  // Only the second picture changes its alpha; the first one stays as loaded and shows through as
  // the second fades.
  if (BaseComponent* Cover = GetComponentByName(DialImageID(Dial, 2))) {
    Cover->SetComponentAlpha(EffectManager::GetAlphasForRotatedAngle(platform::DegToRad(Openness))[0]);
  }
}

void Scene119::PlayUnlockSound() {
  PlaySound(platform::Random::Global().Index(2) == 0 ? "sfx_puzzle_switch_10" : "sfx_puzzle_switch_11", 0.15);
}

void Scene119::PlayLockSound() { PlaySound("sfx_puzzle_switch_01", 0.275); }

void Scene119::PlayCompleteSound() { PlaySound("sfx_puzzle_unlock_04", 0.5); }

// Completion, reset and skip

bool Scene119::CheckIfComplete() const {
  for (const DialDefinition& Dial : Dials) {
    // Other pieces do not matter. A dial piece on any cell but its first has moved up by at least
    // a whole row, which leaves its dial open.
    if (PiecePositions[Dial.PieceNum - 1] == StartCells[Dial.PieceNum - 1]) return false;
  }
  return true;
}

void Scene119::CompletePuzzle() {
  // Saved at once, so the can counts as open even if the room is left before the return delay of
  // 2.5 s is over.
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain(GarbageCanKey, "open");
  bPuzzleIsComplete = true;
  GoBackSceneAfterDelay(ReturnDelay);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, CompleteSoundDelay, [this] {
      // The scene may be gone when the delay ends, so the flag is tested before the sound is
      // played.
      if (!bSceneIsDeleted) PlayCompleteSound();
    });
  }
}

void Scene119::ResetScene() {
  BasePuzzleGameScene::ResetScene();
  // Refused while a piece is moving, as its animation would carry it away from the starting cell
  // it had just been given.
  if (bPuzzleIsComplete || IsPieceMoving()) return;
  PiecePositions = StartCells;
  UpdateAllPositions();
  // Silent, although dials may close here, but their lock states are still brought up to date for
  // the next drag.
  UpdateAllDialRotations(false);
}

void Scene119::SolvePuzzle() {
  // A piece on its way to a cell would end up where its recorded cell is not. An open can takes
  // the skip again and repeats its completion.
  if (bLockPieces) return;
  if (ButtonRectDragComponent* Held = DraggingPieceButton.Get()) {
    // The skip takes a held piece from the finger: it is laid out on its solved cell with the rest.
    Held->ResetAllDragData();
    // Clears what OnPieceSnapEnded would have cleared, since a piece taken from the finger makes
    // no snap.
    if (const int Dial = DialDrivenBy(DraggingPieceNum); Dial >= 0) ShouldUpdateDialRotations[Dial] = false;
    ClearDragRecord();
    SetMinTargetFPS();
  }
  PiecePositions = SolvedCells;
  UpdateAllPositions();
  // Played with sound, so dials that open through the skip are heard as they are in normal play.
  UpdateAllDialRotations(true);
  // Passes with the solved cells, as all three dial pieces stand elsewhere than at the start; the
  // skip thus ends the same way as a solution by hand.
  if (CheckIfComplete()) CompletePuzzle();
}
