/*
 * Plays the sliding-piece case of scene 20 with simulated touches in a running level. Tests write
 * a board to disk, enter the scene, drag pieces or tap icons, and compare the recorded points, the
 * pieces' corners on screen and the saved values. A recorded point changes at the release, while
 * the piece is still snapping towards it, so a test either waits for the snap or deliberately acts
 * during it. Layouts list the points of pieces 1 to 6 in order, and piece 1 is the carrier that
 * other pieces can ride.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/PromptPuzzleSkipUI.h"
#include "Scripts/Scene/Scenes/Scene20.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;
using platform::Vec2;

constexpr int GiftShopRoom = 60;
// Rail steps at 1920 x 1080: 0.1225 of the width along a row, 0.22 of the height down a column.
constexpr double ColumnStep = 0.1225 * 1920.0;
// 237.6 px, so a piece released less than 118.8 px up its column is still nearest to the point it
// left.
constexpr double RowStep = 0.22 * 1080.0;
// A press on the carrier's left end, clear of any rider on its middle point.
constexpr double CarrierGrip = 60.0;

// The index is one lower than the piece number in the key: {6, 3, ...} gives s20_piece1 = 6 and
// s20_piece2 = 3.
std::map<std::string, Variant> StoredLayout(const Scene20::Layout& Points) {
  std::map<std::string, Variant> Values;
  for (size_t Piece = 0; Piece < Points.size(); ++Piece) Values["s20_piece" + std::to_string(Piece + 1)] = Points[Piece];
  return Values;
}

class RailPiecePuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddIconBarPictures();
    AddSounds({"sfx_puzzle_slide_01", "sfx_puzzle_slide_02", "sfx_puzzle_unlock_02"});
  }

  Scene20* Enter(const Scene20::Layout& Points = Scene20::StartPositions) {
    StoreInPuzzle(StoredLayout(Points));
    return EnterPuzzle<Scene20>(20, {GiftShopRoom});
  }

  // A stopping point in pixels: grid cell p - 1 of 5 x 3, point 10 on cell 13.
  static Vec2 PointXY(int Point) {
    const int Cell = Point == 10 ? 13 : Point - 1;
    // Points 1 to 5 fill the top row and 6 to 9 the middle one. Point 10 jumps to cell 13,
    // straight below point 9: x = (0.2225 + 3 * 0.1225) * 1920 = 1132.8 and y = (0.19 + 2 * 0.22)
    // * 1080 = 680.4.
    return {(0.2225 + (Cell % 5) * 0.1225) * 1920.0, (0.19 + (Cell / 5) * 0.22) * 1080.0};
  }
  Vec2 CornerOf(int PieceNum) const {
    const Vector4QVL Box = BoxOf("Piece_" + std::to_string(PieceNum));
    return {Box.X, Box.Y};
  }
  // Drags from the piece's centre (the carrier's left end) by the movement, then lets every snap end.
  void DragPiece(int PieceNum, Vec2 By, bool bWaitForSnap = true) {
    const Vector4QVL Box = BoxOf("Piece_" + std::to_string(PieceNum));
    const Vec2 From = PieceNum == Scene20::CarrierNum ? Vec2{Box.X + CarrierGrip, Box.GetCenter().y} : Box.GetCenter();
    Drag(From, From + By, 4);
    // 0.35 s outlasts a snap. Passing false leaves it running, so that a test can look at or
    // disturb the case in between.
    if (bWaitForSnap) StepSeconds(0.35);
  }
  size_t SlideSounds() const { return CountPlays("sfx_puzzle_slide_01") + CountPlays("sfx_puzzle_slide_02"); }
};

TEST_F(RailPiecePuzzleTest, TheLastPieceOnItsTargetOpensTheCaseAndTheBoardIsSaved) {
  // Piece 6 rides the carrier on point 7; the others stand on their targets.
  Scene20* Case = Enter({6, 3, 4, 1, 5, 7});
  ASSERT_NE(Case, nullptr);
  EXPECT_FALSE(Icons().bResetButtonIsHidden);
  // The latch flags leave out the carrier, so piece 6 has flag 4 but position 5.
  EXPECT_TRUE(Case->PiecesAreLatchedToPiece1[4]);
  // Point 2 lies straight above point 7. The case opens here with the carrier on 6, and another
  // test opens it with the carrier on 7, so either place counts as solved.
  DragPiece(6, {0.0, -RowStep}, false);
  EXPECT_EQ(Case->PiecePositions[5], 2);
  EXPECT_FALSE(Case->PiecesAreLatchedToPiece1[4]);
  EXPECT_TRUE(Case->bPuzzleIsComplete);
  EXPECT_EQ(Store().GetValueFromMain("2_DisplayCase"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 0u);
  StepFrames(5);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 1u) << "the unlock follows 0.065 s after the release";
  StepSeconds(0.4);
  EXPECT_TRUE(Case->bLockInteraction) << "an open case keeps its pieces locked";

  StepSeconds(1.95);
  EXPECT_EQ(CurrentSceneNum(), 20);
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), GiftShopRoom) << "2.5 s after the release";
  EXPECT_TRUE(Icons().bResetButtonIsHidden);
  EXPECT_EQ(PuzzleValueOnDisk("s20_piece6"), Variant(2));
  EXPECT_EQ(PuzzleValueOnDisk("s20_piece1"), Variant(6));
}

TEST_F(RailPiecePuzzleTest, PiecesStopAtTakenPointsAndTheCarrierNeedsRoomAtItsFarEnd) {
  Scene20* Case = Enter();
  ASSERT_NE(Case, nullptr);
  const Vec2 Carrier = CornerOf(1);

  // On point 6 the carrier covers 6 to 8, so moving to 7 needs point 9 empty for its right end.
  DragPiece(1, {ColumnStep, 0.0});
  EXPECT_EQ(CornerOf(1).x, Carrier.x) << "piece 3 on point 9 keeps the carrier from moving right";
  DragPiece(5, {0.0, RowStep});
  EXPECT_EQ(Case->PiecePositions[4], 1) << "point 6 lies under the carrier";
  EXPECT_EQ(SlideSounds(), 0u);

  // Each step makes the next one possible: piece 3 leaves 9, the carrier moves to cover 7 to 9,
  // and that uncovers 6 for piece 5, which then bars the carrier's way back.
  DragPiece(3, {0.0, -RowStep});
  EXPECT_EQ(Case->PiecePositions[2], 4);
  DragPiece(1, {ColumnStep, 0.0});
  EXPECT_EQ(Case->PiecePositions[0], 7);
  EXPECT_NEAR(CornerOf(1).x, Carrier.x + ColumnStep, 1e-6);
  DragPiece(5, {0.0, RowStep});
  EXPECT_EQ(Case->PiecePositions[4], 6) << "with the carrier on 7, point 6 is free";
  DragPiece(1, {-ColumnStep, 0.0});
  EXPECT_EQ(Case->PiecePositions[0], 7) << "and the carrier cannot go back onto it";
  EXPECT_FALSE(Case->bPuzzleIsComplete);
}

TEST_F(RailPiecePuzzleTest, APieceBoardsTheCarrierFromAboveAndRidesAlong) {
  // Point 9 is empty so that the carrier can move right later, and piece 2 waits above point 7,
  // the middle of a carrier on 6.
  Scene20* Case = Enter({6, 2, 4, 5, 1, 10});
  ASSERT_NE(Case, nullptr);
  DragPiece(2, {0.0, RowStep});
  ASSERT_EQ(Case->PiecePositions[1], 7);
  EXPECT_TRUE(Case->PiecesAreLatchedToPiece1[0]);

  // A press on the rider drags the rider, which can only leave upward.
  const Vec2 Rider = CornerOf(2);
  const Vec2 Carrier = CornerOf(1);
  DragPiece(2, {ColumnStep, 0.0});
  EXPECT_EQ(CornerOf(2).x, Rider.x);
  EXPECT_EQ(CornerOf(1).x, Carrier.x);
  EXPECT_EQ(Case->PiecePositions[1], 7);

  DragPiece(1, {ColumnStep, 0.0});
  EXPECT_EQ(Case->PiecePositions[0], 7);
  EXPECT_EQ(Case->PiecePositions[1], 8) << "the rider moves from point 7 to 8 with the carrier";
  EXPECT_NEAR(CornerOf(2).x, Rider.x + ColumnStep, 1e-6);
  EXPECT_NEAR(CornerOf(2).y, Rider.y, 1e-6);

  // The rider stands on 8 by now, so going up takes it to point 3, not back to 2 where it boarded.
  DragPiece(2, {0.0, -RowStep});
  EXPECT_EQ(Case->PiecePositions[1], 3);
  EXPECT_FALSE(Case->PiecesAreLatchedToPiece1[0]);
}

TEST_F(RailPiecePuzzleTest, AReleasedPieceSnapsToTheNearestPointWithASoundByTheDistanceLeft) {
  // One release and what it should lead to. Rising 0.45 of a row leaves 106.9 px back to point 9,
  // and 0.55 leaves the same distance up to point 4, so both play the second sound; 30 px left
  // plays the first and 15 px plays neither.
  struct Case {
    double Rise;
    int Point;
    size_t SlideOne;
    size_t SlideTwo;
  };
  // Piece 3 rises from point 9 towards point 4.
  const Case Cases[] = {
      {0.45 * RowStep, 9, 0, 1},
      {0.55 * RowStep, 4, 0, 1},
      {30.0, 9, 1, 0},
      {15.0, 9, 0, 0},
  };
  Scene20* Scene = Enter();
  ASSERT_NE(Scene, nullptr);
  const Vec2 Start = CornerOf(3);
  for (const Case& Each : Cases) {
    const size_t OneBefore = CountPlays("sfx_puzzle_slide_01");
    const size_t TwoBefore = CountPlays("sfx_puzzle_slide_02");
    DragPiece(3, {0.0, -Each.Rise});
    EXPECT_EQ(Scene->PiecePositions[2], Each.Point) << Each.Rise;
    EXPECT_EQ(CountPlays("sfx_puzzle_slide_01") - OneBefore, Each.SlideOne) << Each.Rise;
    EXPECT_EQ(CountPlays("sfx_puzzle_slide_02") - TwoBefore, Each.SlideTwo) << Each.Rise;
    // Puts the piece back on 9 for the next case. The sounds of this drag are not counted, as the
    // counts are taken afresh at the top of the loop.
    if (Each.Point == 4) DragPiece(3, {0.0, RowStep});
  }
  EXPECT_NEAR(CornerOf(3).y, Start.y, 1e-6);

  // A drag that starts while a snap runs moves nothing.
  DragPiece(3, {0.0, -30.0}, false);
  ASSERT_TRUE(Scene->bLockInteraction);
  // Point 4 is empty, since piece 3 is snapping back to 9, so it is the lock and not a taken point
  // that holds piece 4 on 5.
  const Vec2 Other = CornerOf(4);
  DragPiece(4, {-ColumnStep, 0.0}, false);
  EXPECT_EQ(CornerOf(4).x, Other.x);
  EXPECT_EQ(Scene->PiecePositions[3], 5);
  StepSeconds(0.35);
  EXPECT_FALSE(Scene->bLockInteraction);
}

// Whatever reaches the case while pieces snap or another finger holds a piece, every snap ends,
// each piece rests on its recorded point and the next press takes a piece again.
TEST_F(RailPiecePuzzleTest, InputWhilePiecesMoveLeavesNoSnapRunningAndTheCaseTakingDrags) {
  struct Case {
    const char* What;
    std::function<void()> Play;
  };
  // Overlaps two drags: the second finger pulls its piece up half a row, the first moves sideways,
  // the second lets go, and only then does the first finish a full row above its start. Swapping
  // the two piece numbers covers both orders.
  const auto HeldWhileAnotherFingerDrags = [this](int Held, int Other) {
    const Vec2 HeldAt = CornerOf(Held) + Vec2{20.0, 20.0};
    const Vec2 OtherAt = CornerOf(Other) + Vec2{20.0, 20.0};
    Press(HeldAt, 0);
    Press(OtherAt, 1);
    Move(OtherAt + Vec2{0.0, -RowStep / 2.0}, 1);
    StepFrames(1);
    Move(HeldAt + Vec2{ColumnStep / 2.0, 0.0}, 0);
    StepFrames(1);
    Release(OtherAt + Vec2{0.0, -RowStep / 2.0}, 1);
    StepFrames(1);
    Move(HeldAt + Vec2{0.0, -RowStep}, 0);
    Release(HeldAt + Vec2{0.0, -RowStep}, 0);
  };
  // Piece 2 rides the carrier on point 7; point 9 is free, so the carrier can move right.
  const Case Cases[] = {
      {"presses on the rider and the carrier while both snap",
       [this] {
         DragPiece(1, {ColumnStep, 0.0}, false);
         DragPiece(2, {0.0, -RowStep}, false);
         DragPiece(1, {-ColumnStep, 0.0}, false);
       }},
      {"a second finger on a later piece during a drag", [&] { HeldWhileAnotherFingerDrags(3, 5); }},
      {"a second finger on an earlier piece during a drag", [&] { HeldWhileAnotherFingerDrags(5, 3); }},
      {"a reset and a window resize while the pieces snap",
       [this] {
         DragPiece(1, {ColumnStep, 0.0}, false);
         Icons().TapOnReset("");
         Level().ScreenManagerNode->ResizeViewport();
       }},
  };
  for (const Case& Each : Cases) {
    Scene20* Scene = Enter({6, 7, 4, 5, 1, 10});
    ASSERT_NE(Scene, nullptr) << Each.What;
    Each.Play();
    StepSeconds(0.5);
    EXPECT_EQ(Scene->NumAnimatingPieces, 0) << Each.What;
    EXPECT_FALSE(Scene->bLockInteraction) << Each.What;
    EXPECT_EQ(Scene->MovingPieceNum, -1) << Each.What;
    for (int Piece = 1; Piece <= Scene20::NumPieces; ++Piece) {
      // Compares the corner on screen with the recorded point, because an interrupted snap could
      // leave the record right and the piece stranded between points.
      const Vec2 Point = PointXY(Scene->PiecePositions[static_cast<size_t>(Piece - 1)]);
      EXPECT_LT(CornerOf(Piece).DistanceTo(Point), 0.01) << Each.What << ": piece " << Piece;
    }
    Press(CornerOf(6) + Vec2{20.0, 20.0});
    EXPECT_EQ(Scene->MovingPieceNum, 6) << Each.What << ": the next press takes a piece";
    StopLevel();
  }
}

TEST_F(RailPiecePuzzleTest, ResetPutsTheStartLayoutBackAndAResizeKeepsIt) {
  Scene20* Case = Enter({7, 3, 4, 1, 5, 8});
  ASSERT_NE(Case, nullptr);
  const Vec2 CarrierOnSeven = CornerOf(1);
  Icons().TapOnReset("");
  // No time is stepped after the tap, so the reset has to place the pieces at once: the carrier
  // goes from 7 to 6, which is 235.2 px to the left.
  EXPECT_EQ(Case->PiecePositions, Scene20::StartPositions);
  EXPECT_FALSE(Case->PiecesAreLatchedToPiece1[4]);
  EXPECT_NEAR(CornerOf(1).x, CarrierOnSeven.x - ColumnStep, 1e-6);
  const Vec2 PieceSix = CornerOf(6);
  Case->HandleResize();
  EXPECT_EQ(CornerOf(6).x, PieceSix.x);
  EXPECT_EQ(CornerOf(6).y, PieceSix.y);
  EXPECT_EQ(Case->PiecePositions, Scene20::StartPositions);
}

TEST_F(RailPiecePuzzleTest, TheSkipOpensTheCaseWhereThePiecesStand) {
  StoreInMain({{"Act", 2}});
  Scene20* Case = Enter();
  ASSERT_NE(Case, nullptr);
  Icons().TapOnHint("");
  PromptPuzzleSkipUI& Skip = *Level().InGameUIManagerNode->PromptPuzzleSkipUINode;
  StepSeconds(0.4);
  Tap(Skip.GetComponentByName("PromptButton1")->GetComponentDimension().GetCenter());
  EXPECT_TRUE(Case->bPuzzleIsComplete);
  // The skip opens the case without moving a piece, which is why piece 3 is saved on 9 below and
  // not on its target, point 4.
  EXPECT_EQ(Case->PiecePositions, Scene20::StartPositions);
  EXPECT_EQ(Store().GetValueFromMain("2_DisplayCase"), Variant("open"));
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 1u);
  Case->SolvePuzzle();
  Icons().TapOnReset("");
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 1u) << "an open case takes no second skip";
  // With the two steps of 0.1 s this makes 2.6 s since the yes, past the 2.5 s return.
  StepSeconds(2.4);
  EXPECT_EQ(CurrentSceneNum(), GiftShopRoom);
  EXPECT_EQ(PuzzleValueOnDisk("s20_piece3"), Variant(9));
}

// The skip's yes or the reset icon while a second finger holds a piece between two points: once
// the piece is let go it rests on its recorded point, nothing is dragged or snaps, and the case
// takes the next press unless it is open.
TEST_F(RailPiecePuzzleTest, ASkipOrResetWithAPieceHeldLeavesItOnItsPoint) {
  for (const bool bSkip : {true, false}) {
    const char* What = bSkip ? "the skip's yes" : "the reset icon";
    // The skip pass leaves the case recorded as open, so the key is set to closed again for the
    // reset pass, which needs a playable board.
    StoreInMain({{"Act", 2}, {"2_DisplayCase", "closed"}});
    Scene20* Scene = Enter();
    ASSERT_NE(Scene, nullptr) << What;
    // Piece 3 stands on point 9 and can go up towards point 4.
    const Vec2 Held = CornerOf(3) + Vec2{20.0, 20.0};
    // 0.4 of a row is about 95 px, less than half way, so point 9 is still the nearest.
    const Vec2 HeldAt = Held + Vec2{0.0, -RowStep * 0.4};
    HoldPieceWhilePressing(Held, HeldAt, IconCentre(bSkip ? "HintButton" : "ResetIcon"));
    ASSERT_EQ(Scene->MovingPieceNum, 3) << What << ": the piece is held";
    if (bSkip) TapSkipPromptYes();
    StepSeconds(0.4);
    Release(HeldAt);
    StepSeconds(0.5);

    // Only 0.9 s have passed since the skip's yes, well short of the 2.5 s return, so Scene still
    // points to the current scene.
    EXPECT_EQ(Scene->bPuzzleIsComplete, bSkip) << What;
    EXPECT_EQ(Scene->MovingPieceNum, -1) << What;
    EXPECT_EQ(Scene->NumAnimatingPieces, 0) << What;
    for (int Piece = 1; Piece <= Scene20::NumPieces; ++Piece) {
      const Vec2 Point = PointXY(Scene->PiecePositions[static_cast<size_t>(Piece - 1)]);
      EXPECT_LT(CornerOf(Piece).DistanceTo(Point), 0.01) << What << ": piece " << Piece;
    }
    // An open case stays locked until it is left, so only the reset pass can try another press.
    if (!bSkip) {
      EXPECT_FALSE(Scene->bLockInteraction) << What;
      Press(CornerOf(6) + Vec2{20.0, 20.0});
      EXPECT_EQ(Scene->MovingPieceNum, 6) << What << ": the next press takes a piece";
      Release(CornerOf(6) + Vec2{20.0, 20.0});
    }
    StopLevel();
  }
}

TEST_F(RailPiecePuzzleTest, ASolvedBoardOnEntryOpensTheCaseSilently) {
  // No progress key is stored as open here; the pieces' points alone make the scene count as
  // solved, and it records the key itself.
  Scene20* Case = Enter({7, 3, 4, 1, 5, 2});
  ASSERT_NE(Case, nullptr);
  EXPECT_TRUE(Case->bPuzzleIsComplete);
  EXPECT_EQ(Store().GetValueFromMain("2_DisplayCase"), Variant("open"));
  Icons().TapOnReset("");
  EXPECT_EQ(Case->PiecePositions[0], 7);
  const Vec2 Carrier = CornerOf(1);
  DragPiece(1, {-ColumnStep, 0.0}, false);
  EXPECT_EQ(CornerOf(1).x, Carrier.x);
  // Entry took 1.5 s, so this second and the frames of the drag carry the time past the 2.5 s
  // return.
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), GiftShopRoom);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_02"), 0u);
}

TEST_F(RailPiecePuzzleTest, AStoredBoardThatCannotBePlayedGivesTheStartLayout) {
  // Each board spoils one entry of a playable one, 3, 4, 1, 5, 2 behind a carrier on 6 or 7. With
  // the carrier on 6, a piece on 8 lies under its right end, while 7 would be a rider's place.
  struct Case {
    const char* What;
    Scene20::Layout Points;
  };
  const Case Cases[] = {
      {"the carrier off the middle rail", {8, 3, 4, 1, 5, 2}},
      {"a piece under the carrier's end", {6, 8, 4, 1, 5, 2}},
      {"a piece on the carrier's own point", {7, 7, 4, 1, 5, 2}},
      {"two pieces on one point", {6, 3, 3, 1, 5, 2}},
      {"a point past the last", {6, 11, 4, 1, 5, 2}},
      {"no point", {6, 0, 4, 1, 5, 2}},
  };
  for (const Case& Each : Cases) {
    SaveDictionary Stored;
    for (const auto& [Key, Value] : StoredLayout(Each.Points)) Stored.Set(Key, Value);
    // The reader is static, so it can be tried on a bare dictionary without a level. One bad point
    // must drop the whole board, hence the check of all six values besides the flag.
    const SavedPuzzleValues Read = Scene20::ReadPiecePositions(Stored);
    EXPECT_TRUE(Read.IsStartingLayout()) << Each.What;
    EXPECT_EQ(Read.Values, std::vector<int>(Scene20::StartPositions.begin(), Scene20::StartPositions.end()))
        << Each.What;
  }
  for (const Variant& Odd : {Variant(2.0), Variant("2"), Variant()}) {
    SaveDictionary Stored;
    for (const auto& [Key, Value] : StoredLayout({6, 3, 4, 1, 5, 2})) Stored.Set(Key, Value);
    Stored.Set("s20_piece4", Odd);
    EXPECT_TRUE(Scene20::ReadPiecePositions(Stored).IsStartingLayout()) << Odd.ToDisplayString();
  }

  // The same kind of board through a real entry: the scene falls back to the start layout and logs
  // it once, although pieces 3 to 6 were stored on their targets.
  Scene20* Scene = Enter({6, 8, 4, 1, 5, 2});
  ASSERT_NE(Scene, nullptr);
  EXPECT_EQ(Scene->PiecePositions, Scene20::StartPositions);
  EXPECT_FALSE(Scene->bPuzzleIsComplete);
  EXPECT_EQ(CountLog("cannot be used in"), 1u) << LogText();
}

}  // namespace
}  // namespace puzzle_tests
