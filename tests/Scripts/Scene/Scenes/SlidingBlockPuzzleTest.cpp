/*
 * Plays the sliding-block board of Scene119 through simulated touches and checks where the pieces
 * come to rest, what the three dials do, which sounds play, what is saved and when the game goes
 * back to room 98. A test writes its stored values first, because the scene reads them as it
 * loads, then calls Enter and works on the scene it gets back. A cell number is ten times the row
 * plus the column, both counted from 0, so cell 48 is row 4, column 8. Delays are checked by
 * stepping the clock to just before and just after they end.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Platform/Core/Window.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "Scripts/Scene/Scenes/Scene119.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;
using platform::Vec2;

constexpr int GarbageCanRoom = 98;
// The spacing of the board's rows at 1920 x 1080: five steps from 0.1041 to 0.6043 of the height.
constexpr double RowStep = (0.6043 - 0.1041) / 5.0 * 1080.0;
// This is 144 pixels, about 1.33 cells, as rows and columns are both spaced roughly 108 pixels
// apart. A drag of one row stays below it even when sent as a single event.
constexpr double MaxMovePixels = 0.075 * 1920.0;

// The solved board with piece 19 still on its starting cell, so one raise of it opens the can.
Scene119::Layout OneMoveFromSolved() {
  Scene119::Layout Cells = Scene119::SolvedCells;
  // Piece 19 belongs on cell 38 in the solved layout; 48 is the same column one row lower, which
  // leaves the third dial closed.
  Cells[18] = 48;
  return Cells;
}

std::map<std::string, Variant> StoredLayout(const Scene119::Layout& Cells) {
  std::map<std::string, Variant> Values;
  for (int Piece = 0; Piece < Scene119::NumPieces; ++Piece) {
    // Keys count pieces from 1 while the array counts from 0: Cells[18] is stored under
    // s119_piece19.
    Values["s119_piece" + std::to_string(Piece + 1)] = Cells[static_cast<size_t>(Piece)];
  }
  return Values;
}

class SlidingBlockPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddIconBarPictures();
    AddSounds({"sfx_puzzle_slide_01", "sfx_puzzle_switch_10", "sfx_puzzle_switch_11", "sfx_puzzle_switch_01",
               "sfx_puzzle_unlock_04"});
  }

  // Room 98 is registered as the place the puzzle returns to. The result may be null, so a test
  // asserts on it before using it.
  Scene119* Enter() { return EnterPuzzle<Scene119>(119, {GarbageCanRoom}); }

  // Reads the box as drawn, which may lie between two cells during a drag or a snap;
  // PiecePositions holds the recorded cell instead.
  Vec2 TopLeftOf(int PieceNum) const {
    const Vector4QVL Box = BoxOf("Piece_" + std::to_string(PieceNum));
    return {Box.X, Box.Y};
  }
  // Takes hold of the piece at the centre of where it is drawn now, so drags can follow one
  // another without the test tracking positions. The drag includes the release, so the piece has
  // been let go when this returns.
  void DragPiece(int PieceNum, Vec2 By, int Moves = 4) {
    const Vec2 From = CentreOfComponent("Piece_" + std::to_string(PieceNum));
    Drag(From, From + By, Moves);
  }
  // An opening dial may play either of two sounds, so both are added up and a check holds
  // whichever one was used.
  size_t DialOpenSounds() const { return CountPlays("sfx_puzzle_switch_10") + CountPlays("sfx_puzzle_switch_11"); }
};

// Covers a scene lock that falls between the drag and the release. The release must still be
// handled, or the piece would hang between cells and the board would refuse later drags.
TEST_F(SlidingBlockPuzzleTest, APieceHeldWhileTheSceneLocksSnapsToACellAtItsReleaseAndTheBoardTakesTheNext) {
  StoreInPuzzle(StoredLayout(OneMoveFromSolved()));
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  const Vec2 Start = TopLeftOf(19);
  const Vec2 Grab = CentreOfComponent("Piece_19");
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, Grab, 0));
  // 0.3 of a row is about 32 pixels: enough to see the piece move, but less than half a row, so
  // cell 48 stays the nearest one.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, Grab - Vec2{0.0, 0.3 * RowStep}, 0));
  ASSERT_LT(TopLeftOf(19).y, Start.y - 1.0) << "the piece left its cell";
  Puzzle->LockSceneTransition();
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, Grab - Vec2{0.0, 0.3 * RowStep}, 0));
  // Leaves time for the snap to finish; bLockPieces is set while a piece is snapping and must be
  // clear again afterwards.
  StepSeconds(0.5);
  EXPECT_NEAR(TopLeftOf(19).y, Start.y, 1e-6) << "back on its cell";
  EXPECT_FALSE(Puzzle->bLockPieces);
  Puzzle->UnlockSceneTransition();
  // A full row takes piece 19 from cell 48 to 38 and solves the board, which also shows that no
  // hold from the first touch is left over.
  DragPiece(19, {0.0, -RowStep});
  EXPECT_TRUE(Puzzle->bPuzzleIsComplete) << "the board takes the next drag";
}

// Follows a solve from the last drag to the return: the dial, the stored state, the delayed unlock
// sound, the change of room and the saved board.
TEST_F(SlidingBlockPuzzleTest, RaisingTheLastDialPieceOpensTheCanAndTheBoardIsSavedOnTheWayOut) {
  StoreInPuzzle(StoredLayout(OneMoveFromSolved()));
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  EXPECT_FALSE(Icons().bResetButtonIsHidden) << "the reset icon shows while the lock is open on screen";
  // A true entry means an open dial. The first two pieces already stand raised in the stored
  // layout, so only the third dial is closed.
  EXPECT_TRUE(Puzzle->DialsLocks[0]);
  EXPECT_TRUE(Puzzle->DialsLocks[1]);
  EXPECT_FALSE(Puzzle->DialsLocks[2]);
  EXPECT_EQ(DialOpenSounds(), 0u) << "the dials are set silently on entry";

  const Vec2 Start = TopLeftOf(19);
  DragPiece(19, {0.0, -RowStep});
  EXPECT_TRUE(Puzzle->DialsLocks[2]) << "the dial opens while its piece rises";
  EXPECT_EQ(DialOpenSounds(), 1u);
  EXPECT_NEAR(TopLeftOf(19).y, Start.y - RowStep, 1e-6);
  EXPECT_EQ(Puzzle->PiecePositions[18], 38);
  EXPECT_EQ(Store().GetValueFromMain("3_GarbageCan"), Variant("open")) << "the release opens the can at once";
  EXPECT_TRUE(Puzzle->bPuzzleIsComplete);
  EXPECT_EQ(CountPlays("sfx_puzzle_slide_01"), 0u) << "a piece released on its cell slides no distance";
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_04"), 0u);
  StepFrames(4);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_04"), 1u) << "the unlock follows 0.05 s later";

  // Four frames and 2.3 s after the release the puzzle is still on screen; another 0.3 s takes the
  // clock past the return.
  StepSeconds(2.3);
  EXPECT_EQ(CurrentSceneNum(), 119);
  StepSeconds(0.3);
  EXPECT_EQ(CurrentSceneNum(), GarbageCanRoom);
  EXPECT_TRUE(Icons().bResetButtonIsHidden);
  EXPECT_EQ(PuzzleValueOnDisk("s119_piece19"), Variant(38));
  // Piece 13 was not touched, so finding its cell on disk shows that the board is saved beyond the
  // piece that moved.
  EXPECT_EQ(PuzzleValueOnDisk("s119_piece13"), Variant(15));
}

// Each case starts from the starting layout and must leave it unchanged, so the cases do not
// depend on one another.
TEST_F(SlidingBlockPuzzleTest, PiecesStopAtNeighboursAndTheBoardAndSlideOnlyAlongTheirAxis) {
  struct Case {
    const char* What;
    int PieceNum;
    Vec2 By;
  };
  const Case Cases[] = {
      {"piece 17 runs into piece 11 above it", 17, {0.0, -RowStep}},
      {"piece 16 cannot leave the board downward", 16, {0.0, RowStep}},
      {"piece 6 slides only sideways", 6, {0.0, RowStep}},
      {"piece 2 slides only up and down", 2, {RowStep, 0.0}},
  };
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  for (const Case& Each : Cases) {
    const Vec2 Before = TopLeftOf(Each.PieceNum);
    // A row step serves for sideways drags too: at about 108.0 pixels it is nearly the column
    // spacing of about 108.7, so an allowed slide would reach the next cell.
    DragPiece(Each.PieceNum, Each.By);
    EXPECT_NEAR(TopLeftOf(Each.PieceNum).x, Before.x, 1e-6) << Each.What;
    EXPECT_NEAR(TopLeftOf(Each.PieceNum).y, Before.y, 1e-6) << Each.What;
    EXPECT_EQ(Puzzle->PiecePositions, Scene119::StartCells) << Each.What;
    StepSeconds(0.1);
  }
  EXPECT_EQ(CountPlays("sfx_puzzle_slide_01"), 0u);
  EXPECT_EQ(DialOpenSounds(), 0u);
  EXPECT_FALSE(Puzzle->bPuzzleIsComplete);
}

// Sends the touch events by hand, since the whole distance has to arrive in one drag event for the
// limit to apply.
TEST_F(SlidingBlockPuzzleTest, AFastFingerMovesThePieceAtMostTheLimitPerEvent) {
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  // Piece 7 has two free cells to its left on row 1.
  const Vec2 Before = TopLeftOf(7);
  const Vec2 From = CentreOfComponent("Piece_7");
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, From, 0));
  const Vec2 To = From + Vec2{-3.0 * RowStep, 0.0};
  // The finger jumps about 324 pixels, but the piece may follow for 144 only.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, To, 0, To - From));
  EXPECT_NEAR(TopLeftOf(7).x, Before.x - MaxMovePixels, 1e-6) << "one event moves 0.075 of the width at most";
  StepFrames(1);
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, To, 0));
  // Piece 7 starts on cell 16. 144 pixels is 1.33 columns, which rounds to one column, so it lands
  // on 15 and not on 14.
  EXPECT_EQ(Puzzle->PiecePositions[6], 15) << "released 1.33 columns to the left it snaps to the nearer cell";
  EXPECT_EQ(CountPlays("sfx_puzzle_slide_01"), 1u);
  EXPECT_TRUE(Puzzle->bLockPieces);

  // While the piece snaps, another drag moves nothing, through its end.
  const Vec2 Other = TopLeftOf(12);
  // The press and the release both fall within the snap, so piece 12 must stay on cell 33.
  DragPiece(12, {0.0, RowStep}, 2);
  EXPECT_NEAR(TopLeftOf(12).y, Other.y, 1e-6);
  EXPECT_EQ(Puzzle->PiecePositions[11], 33);
  StepSeconds(0.6);
  EXPECT_FALSE(Puzzle->bLockPieces);
  // The columns have nine steps between 0.262 and 0.77135 of the width, so one column is about
  // 108.7 pixels. After the snap the piece is exactly that far from its start.
  EXPECT_NEAR(TopLeftOf(7).x, Before.x - (0.77135 - 0.262) / 9.0 * 1920.0, 1e-6);
}

TEST_F(SlidingBlockPuzzleTest, LoweringADialPieceClosesItsDialAgain) {
  // Every dial piece raised; the can stays shut until a release finds them so.
  StoreInPuzzle(StoredLayout(Scene119::SolvedCells));
  // The stored layout is the solved one, yet the puzzle is not complete: that depends on the
  // stored state of the can, not on the cells.
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  EXPECT_TRUE(Puzzle->DialsLocks[2]);
  DragPiece(19, {0.0, RowStep});
  EXPECT_FALSE(Puzzle->DialsLocks[2]);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_01"), 1u);
  // Lowering the piece by a row adds ten to its cell, 38 to 48.
  EXPECT_EQ(Puzzle->PiecePositions[18], 48);
  EXPECT_FALSE(Puzzle->bPuzzleIsComplete);
}

TEST_F(SlidingBlockPuzzleTest, ResetRestoresTheStartOnlyBeforeTheCanIsOpen) {
  StoreInPuzzle(StoredLayout(Scene119::SolvedCells));
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  // The starting cell of piece 19 is one row below its solved cell, so the expected corner can be
  // worked out before the reset.
  const Vec2 StartCorner = TopLeftOf(19) + Vec2{0.0, RowStep};

  Icons().TapOnReset("");
  EXPECT_EQ(Puzzle->PiecePositions, Scene119::StartCells);
  EXPECT_NEAR(TopLeftOf(19).y, StartCorner.y, 0.01);
  EXPECT_FALSE(Puzzle->DialsLocks[2]);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_01"), 0u) << "a reset closes the dials without a sound";

  // Solving puts the layout back to the solved one and marks the can as open; from then on a reset
  // must change nothing.
  Puzzle->SolvePuzzle();
  ASSERT_TRUE(Puzzle->bPuzzleIsComplete);
  Icons().TapOnReset("");
  EXPECT_EQ(Puzzle->PiecePositions, Scene119::SolvedCells) << "an open can keeps its board";
}

// Goes through the hint icon and the prompt as a player would, starting from the starting layout,
// where no dial is open yet.
TEST_F(SlidingBlockPuzzleTest, TheSkipPromptsYesLaysOutTheSolvedBoardAndOpensEveryDial) {
  StoreInMain({{"Act", 3}});
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  Icons().TapOnHint("");
  PromptPuzzleSkipUI& Skip = *Level().InGameUIManagerNode->PromptPuzzleSkipUINode;
  // The prompt needs a moment to appear before its button takes a tap.
  StepSeconds(0.4);
  Tap(Skip.GetComponentByName("PromptButton1")->GetComponentDimension().GetCenter());

  EXPECT_EQ(Puzzle->PiecePositions, Scene119::SolvedCells);
  EXPECT_EQ(DialOpenSounds(), 3u) << "each dial that opens plays its sound";
  EXPECT_TRUE(Puzzle->bPuzzleIsComplete);
  EXPECT_EQ(Store().GetValueFromMain("3_GarbageCan"), Variant("open"));
  const Vector4QVL Box = BoxOf("Piece_17");
  // Piece 17 ends on cell 12, that is row 1, column 2, so its top is one row step below the
  // board's first row: about 112.4 + 108.0 = 220.5 pixels.
  EXPECT_NEAR(Box.Y, 0.1041 * 1080.0 + RowStep, 0.5) << "piece 17 stands on row 1";

  // A second skip repeats the completion; the return is still the first one's.
  Puzzle->SolvePuzzle();
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_04"), 2u);
  StepSeconds(2.5);
  EXPECT_EQ(CurrentSceneNum(), GarbageCanRoom);
  EXPECT_EQ(PuzzleValueOnDisk("s119_piece17"), Variant(12));
}

// The skip's yes or the reset icon while a second finger holds a piece part-way to the next
// row: once it is let go every piece stands on its recorded cell and nothing is dragged. The skip
// takes the piece from the finger and opens the can; the reset waits, and the board takes the
// next press.
TEST_F(SlidingBlockPuzzleTest, ASkipOrResetWithAPieceHeldLeavesEveryPieceOnItsCell) {
  for (const bool bSkip : {true, false}) {
    const char* What = bSkip ? "the skip's yes" : "the reset icon";
    // The first pass opens the can, so the state is set back to locked for the second one;
    // otherwise the reset pass would enter a finished puzzle.
    StoreInMain({{"Act", 3}, {"3_GarbageCan", "locked"}});
    Scene119* Puzzle = Enter();
    ASSERT_NE(Puzzle, nullptr) << What;
    const Vec2 Held = CentreOfComponent("Piece_19");
    const Vec2 HeldAt = Held + Vec2{0.0, -RowStep * 0.4};
    HoldPieceWhilePressing(Held, HeldAt, IconCentre(bSkip ? "HintButton" : "ResetIcon"));
    ASSERT_EQ(Puzzle->DraggingPieceNum, 19) << What << ": the piece is held";
    if (bSkip) TapSkipPromptYes();
    StepSeconds(0.2);
    // The finger ends 0.4 of a row plus 20 pixels up, about 63 of 108 pixels. That is past the
    // halfway point, so a piece still following it would be nearer to the next row.
    Move(HeldAt + Vec2{0.0, -20.0});
    Release(HeldAt + Vec2{0.0, -20.0});
    StepSeconds(0.7);

    EXPECT_EQ(Puzzle->bPuzzleIsComplete, bSkip) << What;
    EXPECT_EQ(Puzzle->DraggingPieceNum, -1) << What;
    EXPECT_FALSE(Puzzle->bLockPieces) << What;
    // A fresh layout puts every piece on its recorded cell: none may move.
    std::map<int, Vec2> Shown;
    // The positions are noted before HandleResize lays the board out again, so a piece left
    // between cells shows up as a difference.
    for (int Piece = 1; Piece <= Scene119::NumPieces; ++Piece) Shown[Piece] = TopLeftOf(Piece);
    Puzzle->HandleResize();
    for (int Piece = 1; Piece <= Scene119::NumPieces; ++Piece) {
      EXPECT_LT(TopLeftOf(Piece).DistanceTo(Shown[Piece]), 0.01) << What << ": piece " << Piece;
    }
    if (!bSkip) {
      Press(CentreOfComponent("Piece_19"));
      EXPECT_EQ(Puzzle->DraggingPieceNum, 19) << What << ": the next press takes a piece";
      Release(CentreOfComponent("Piece_19"));
    }
    // The level is stopped so that the next pass loads the scene afresh.
    StopLevel();
  }
}

TEST_F(SlidingBlockPuzzleTest, AnOpenCanShowsItsBoardRefusesDragsAndReturns) {
  StoreInMain({{"3_GarbageCan", "open"}});
  StoreInPuzzle(StoredLayout(Scene119::SolvedCells));
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  EXPECT_TRUE(Puzzle->bPuzzleIsComplete);
  EXPECT_EQ(Puzzle->PiecePositions, Scene119::SolvedCells);
  EXPECT_TRUE(Puzzle->DialsLocks[0] && Puzzle->DialsLocks[1] && Puzzle->DialsLocks[2]);
  const Vec2 Before = TopLeftOf(18);
  DragPiece(18, {RowStep, 0.0});
  EXPECT_NEAR(TopLeftOf(18).x, Before.x, 1e-6);
  // Only 1.1 s is stepped because the time spent inside Enter already counts towards the 2.5 s.
  StepSeconds(1.1);
  EXPECT_EQ(CurrentSceneNum(), GarbageCanRoom) << "2.5 s after entry, counted from the first load";
}

// The offset of a drag is not recorded until the release, so a new layout draws the piece on the
// cell it was taken from.
TEST_F(SlidingBlockPuzzleTest, AResizeDuringADragPutsThePieceBackOnItsCell) {
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  const Vec2 Before = TopLeftOf(7);
  const Vec2 From = CentreOfComponent("Piece_7");
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, From, 0));
  // 50 pixels is below the limit per event, so the piece follows the finger exactly.
  const Vec2 To = From + Vec2{-50.0, 0.0};
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, To, 0, To - From));
  ASSERT_NEAR(TopLeftOf(7).x, Before.x - 50.0, 1e-6);
  Puzzle->HandleResize();
  EXPECT_NEAR(TopLeftOf(7).x, Before.x, 1e-6);
  EXPECT_NEAR(TopLeftOf(7).y, Before.y, 1e-6);
}

TEST_F(SlidingBlockPuzzleTest, AStoredBoardThatCannotBePlayedGivesTheStartingBoard) {
  struct Case {
    const char* What;
    std::string Key;
    Variant Value;
  };
  // One bad value is laid over a playable layout, so nothing else can cause the refusal. The board
  // has 6 rows of 10, so 59 is the last cell and 60 is past it. A cell names the left end of a
  // lying piece, which is why piece 1 on column 8 runs over the edge. Type counts as well: 5.0 is
  // refused although it is whole.
  const Case Cases[] = {
      {"a cell past the board", "s119_piece3", Variant(60)},
      {"a negative cell", "s119_piece3", Variant(-1)},
      {"a piece hanging over the right edge", "s119_piece1", Variant(8)},
      {"two pieces on one cell", "s119_piece6", Variant(12)},
      {"an up-and-down piece off its column", "s119_piece2", Variant(4)},
      {"a real number", "s119_piece3", Variant(5.0)},
      {"a text", "s119_piece3", Variant("5")},
      {"a missing key", "s119_piece3", Variant()},
  };
  for (const Case& Each : Cases) {
    SaveDictionary Stored;
    for (const auto& [Key, Value] : StoredLayout(OneMoveFromSolved())) Stored.Set(Key, Value);
    Stored.Set(Each.Key, Each.Value);
    const SavedPuzzleValues Read = Scene119::ReadPiecePositions(Stored);
    EXPECT_TRUE(Read.IsStartingLayout()) << Each.What;
    // A single bad entry discards the complete stored layout, not just the piece concerned.
    EXPECT_EQ(Read.Values, std::vector<int>(Scene119::StartCells.begin(), Scene119::StartCells.end())) << Each.What;
  }

  // In the scene: one line, and the game goes on from the start.
  std::map<std::string, Variant> Stored = StoredLayout(OneMoveFromSolved());
  // Piece 17 already stands on cell 12 in this layout, so the two overlap.
  Stored["s119_piece6"] = Variant(12);
  StoreInPuzzle(Stored);
  Scene119* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  EXPECT_EQ(Puzzle->PiecePositions, Scene119::StartCells);
  EXPECT_EQ(CountLog("s119_piece6"), 1u) << LogText();
}

}  // namespace
}  // namespace puzzle_tests
