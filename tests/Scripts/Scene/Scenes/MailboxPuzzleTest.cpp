/*
 * Checks the mailbox of Scene22, twelve pieces on six knobs: first the arrangement rules in
 * MailboxTiles without a scene, then the scene itself under drags, presses and hint solves. A knob
 * has a left half for an odd piece and a right half for an even one; knob k, counted from 0, holds
 * positions 2k + 1 and 2k + 2. A drop changes the positions at once, and the pieces fly to their
 * knobs afterwards. While they fly, new drags are ignored and a requested solve waits.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>

#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/MailboxTiles.h"
#include "Scripts/Scene/Scenes/Scene22.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using MailboxTiles::Arrangement;
using platform::Variant;
using platform::Vec2;

constexpr int MailboxRoom = 84;

// Piece numbers start at 1, so index 0 goes to s22_piece1. The value is the position, not the
// knob.
std::map<std::string, Variant> StoredArrangement(const Arrangement& Positions) {
  std::map<std::string, Variant> Values;
  for (size_t Piece = 0; Piece < Positions.size(); ++Piece)
    Values["s22_piece" + std::to_string(Piece + 1)] = Positions[Piece];
  return Values;
}

// The solved mailbox with pieces 1 and 7 exchanged: piece 1 sits on knob 0, piece 7 on knob 3.
Arrangement OneSwapShort() {
  // Index 0 is piece 1 and index 6 piece 7. In the solved arrangement they hold positions 7 and 1,
  // so one drag of piece 1 to knob 3 wins.
  Arrangement Positions = MailboxTiles::SolvedPositions;
  Positions[0] = 1;
  Positions[6] = 7;
  return Positions;
}

TEST(MailboxTilesTest, APieceDroppedOnAKnobTakesItsOwnHalfAndSwapsWithThePieceThere) {
  Arrangement Positions = MailboxTiles::StartPositions;
  // Piece 5 (odd) on knob 0, piece 12 (even) on knob 0 too: the halves never mix.
  EXPECT_EQ(MailboxTiles::DropOnKnob(Positions, 1, 0), 5);
  // Piece 1 came from position 3 on knob 1. Being odd it takes position 1 on knob 0, and piece 5,
  // returned as the one displaced, gets the 3.
  EXPECT_EQ(Positions[0], 1);
  EXPECT_EQ(Positions[4], 3) << "piece 5 takes piece 1's old position";
  EXPECT_EQ(MailboxTiles::DropOnKnob(Positions, 4, 0), 12);
  // Piece 4 is even and takes position 2 of the same knob; piece 12 moves to 12, where piece 4
  // was. Piece 1 on the left half stays.
  EXPECT_EQ(Positions[3], 2);
  EXPECT_EQ(Positions[11], 12);
  const Arrangement Before = Positions;
  EXPECT_EQ(MailboxTiles::DropOnKnob(Positions, 4, 0), -1) << "its own knob";
  EXPECT_EQ(Positions, Before);
  // -1 means that the arrangement is a legal one, with each piece on a half of its side and no
  // half taken twice. It does not mean solved: piece 1 stands at 1, not at its solved 7.
  EXPECT_EQ(MailboxTiles::FirstMisplacedPiece(Positions), -1);
}

TEST(MailboxTilesTest, ADropExactlyBetweenTwoKnobsGoesToTheLowerOne) {
  const std::array<Vec2, MailboxTiles::NumKnobs> Points{
      {{100.0, 100.0}, {300.0, 100.0}, {100.0, 300.0}, {300.0, 300.0}, {100.0, 500.0}, {300.0, 500.0}}};
  // The point is 100 away from knobs 0 and 1 alike. A tie must go one fixed way, so that the same
  // drop gives the same knob.
  EXPECT_EQ(MailboxTiles::NearestKnob(Points, {200.0, 100.0}), 0);
  EXPECT_EQ(MailboxTiles::NearestKnob(Points, {300.0, 400.0}), 3);
  EXPECT_EQ(MailboxTiles::NearestKnob(Points, {201.0, 100.0}), 1);
  EXPECT_EQ(MailboxTiles::NearestKnob(Points, {-50.0, 900.0}), 4);
}

class MailboxPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_switch_11", "sfx_latch_metal_03"});
  }

  // Writes all twelve positions on each call, so a pass of a loop does not start from what the
  // last one saved.
  Scene22* Enter(const Arrangement& Positions = MailboxTiles::StartPositions) {
    StoreInPuzzle(StoredArrangement(Positions));
    return EnterPuzzle<Scene22>(22, {MailboxRoom});
  }
  Vec2 KnobPoint(int Knob) const {
    const Vec2 Point = Scene22::PositionConstraints[static_cast<size_t>(Knob)];
    return {Point.x * 1920.0, Point.y * 1080.0};
  }
  // Drags the piece from the middle of its button by the way from one knob to another.
  void DragPieceBetweenKnobs(int Piece, int FromKnob, int ToKnob) {
    // FromKnob has to be where the piece sits now. The drag covers the difference between the two
    // knobs, so the result does not depend on where on the piece the press lands.
    const Vec2 From = CentreOfComponent("Piece_" + std::to_string(Piece));
    Drag(From, From + (KnobPoint(ToKnob) - KnobPoint(FromKnob)), 4);
  }
  // Both pieces of a knob share its point as their anchor, so a resting piece can be compared with
  // KnobPoint.
  Vec2 AnchorOf(int Piece) const {
    return Current()->GetComponentByName("Piece_" + std::to_string(Piece))->GetComponentPosition();
  }
};

TEST_F(MailboxPuzzleTest, ADraggedPieceSwapsWithTheSameSideOfTheTargetKnobAndInputWaitsForBothToLand) {
  Scene22* Mailbox = Enter();
  ASSERT_NE(Mailbox, nullptr);
  // Piece 5 sits on knob 0 (position 1), piece 1 on knob 1 (position 3).
  DragPieceBetweenKnobs(5, 0, 1);
  // Positions straight after the drop: piece 5 is odd and takes 2 * 1 + 1 = 3, piece 1 gets the 1
  // that piece 5 left.
  EXPECT_EQ(Mailbox->PiecePositions[4], 3);
  EXPECT_EQ(Mailbox->PiecePositions[0], 1);
  EXPECT_TRUE(Mailbox->bArePiecesAnimating);
  // One flight for the dragged piece and one for the displaced piece. Input opens when both have
  // ended.
  EXPECT_EQ(Mailbox->NumAnimatingPiecesOnDragEnd, 2);

  // A second drag while both fly is ignored.
  DragPieceBetweenKnobs(2, 3, 4);
  EXPECT_EQ(Mailbox->PiecePositions[1], 8);
  EXPECT_EQ(Mailbox->DraggingPieceInt, 5);

  StepSeconds(1.0);
  EXPECT_FALSE(Mailbox->bArePiecesAnimating);
  EXPECT_EQ(Mailbox->SwappingPieceInt, -1);
  EXPECT_EQ(Mailbox->DraggingPieceInt, -1);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_11"), 2u) << "one place sound per piece";
  EXPECT_LT(AnchorOf(1).DistanceTo(KnobPoint(0)), 1.0) << "the swapped piece landed on knob 0";
  EXPECT_LT(AnchorOf(5).DistanceTo(KnobPoint(1)), 1.0);
  EXPECT_EQ(CountPlays("sfx_latch_metal_03"), 0u);

  DragPieceBetweenKnobs(2, 3, 4);
  EXPECT_EQ(Mailbox->PiecePositions[1], 10) << "input is open again: piece 2 takes knob 4's right half";
}

// Whatever reaches the mailbox while pieces are lifted or fly, both flights settle, every piece
// rests on its knob at its own size and the next press lifts a piece again.
TEST_F(MailboxPuzzleTest, InputWhilePiecesMoveLeavesNoFlightRunningAndTheMailboxTakingDrags) {
  struct Case {
    const char* What;
    std::function<void()> Play;
  };
  // Piece 5 sits on knob 0, piece 1 on knob 1 and piece 9 on knob 4.
  const Vec2 ToKnobOne = KnobPoint(1) - KnobPoint(0);
  // The steps are stored as functions, because the piece buttons can be looked up only after Enter
  // has built the scene in the loop below.
  const Case Cases[] = {
      {"a release before the lift has ended, near its own knob",
       [this] {
         const Vec2 From = CentreOfComponent("Piece_9");
         Press(From);
         Release(From + Vec2{5.0, 0.0});
       }},
      {"a release before the lift has ended, on another knob",
       [&] {
         const Vec2 From = CentreOfComponent("Piece_5");
         Press(From);
         Move(From + ToKnobOne);
         Release(From + ToKnobOne);
       }},
      {"presses on both pieces while they fly",
       [&] {
         DragPieceBetweenKnobs(5, 0, 1);
         StepFrames(2);
         DragPieceBetweenKnobs(1, 0, 4);
         DragPieceBetweenKnobs(5, 1, 4);
       }},
      {"a second finger that holds a piece through the drop",
       [&] {
         const Vec2 Dragged = CentreOfComponent("Piece_5");
         const Vec2 Held = CentreOfComponent("Piece_2");
         Press(Dragged, 0);
         StepFrames(2);
         // Finger 1 takes hold of piece 2 while finger 0 drags piece 5, and is released 0.2 s
         // after the drop of finger 0.
         Press(Held, 1);
         Move(Held + Vec2{0.0, 200.0}, 1);
         StepFrames(2);
         Move(Dragged + ToKnobOne, 0);
         Release(Dragged + ToKnobOne, 0);
         StepSeconds(0.2);
         Release(Held + Vec2{0.0, 300.0}, 1);
       }},
  };
  for (const Case& Each : Cases) {
    Scene22* Mailbox = Enter();
    ASSERT_NE(Mailbox, nullptr) << Each.What;
    Each.Play();
    StepSeconds(1.0);
    // The count has to return to 0; a flight that was cut off without being counted down would
    // leave the mailbox waiting for it.
    EXPECT_EQ(Mailbox->NumAnimatingPiecesOnDragEnd, 0) << Each.What;
    EXPECT_FALSE(Mailbox->bArePiecesAnimating) << Each.What;
    EXPECT_EQ(Mailbox->DraggingPieceInt, -1) << Each.What;
    EXPECT_EQ(Mailbox->SwappingPieceInt, -1) << Each.What;
    for (int Piece = 1; Piece <= MailboxTiles::NumPieces; ++Piece) {
      const BaseComponent* Button = Mailbox->GetComponentByName("Piece_" + std::to_string(Piece));
      const int Knob = MailboxTiles::KnobOfPosition(Mailbox->PiecePositions[static_cast<size_t>(Piece - 1)]);
      EXPECT_LT(Button->GetComponentPosition().DistanceTo(KnobPoint(Knob)), 1.0) << Each.What << ": piece " << Piece;
      EXPECT_DOUBLE_EQ(Button->GetComponentScale().x, 1.0) << Each.What << ": piece " << Piece;
    }
    Press(CentreOfComponent("Piece_12"));
    EXPECT_EQ(Mailbox->DraggingPieceInt, 12) << Each.What << ": the next press lifts a piece";
    StopLevel();
  }
}

TEST_F(MailboxPuzzleTest, APieceDroppedNearItsOwnKnobFliesBackAndNothingChanges) {
  Scene22* Mailbox = Enter();
  ASSERT_NE(Mailbox, nullptr);
  const Vec2 From = CentreOfComponent("Piece_9");
  // The drop is about 72 pixels from knob 4, still the nearest one, so it counts as a drop on its
  // own knob: one flight and no swap.
  Drag(From, From + Vec2{60.0, 40.0}, 4);
  EXPECT_EQ(Mailbox->PiecePositions, MailboxTiles::StartPositions);
  EXPECT_EQ(Mailbox->NumAnimatingPiecesOnDragEnd, 1);
  StepSeconds(0.5);
  EXPECT_FALSE(Mailbox->bArePiecesAnimating);
  EXPECT_LT(AnchorOf(9).DistanceTo(KnobPoint(4)), 1.0);
}

TEST_F(MailboxPuzzleTest, TheWindShadowSwaysWithoutCountingAsARunningAnimation) {
  Scene22* Mailbox = Enter();
  ASSERT_NE(Mailbox, nullptr);
  BaseComponent* Shadow = Mailbox->GetComponentByName("ShadowImage");
  ASSERT_NE(Shadow, nullptr);
  // The first sway started 1 s after entry; the level has run 1.5 s. Calm turns stay within 2 degrees.
  EXPECT_GE(Shadow->ComponentRotation, 178.0);
  EXPECT_LE(Shadow->ComponentRotation, 180.0);
  // A sway that counted would keep this number above 0 for as long as it runs.
  EXPECT_EQ(Level().AnimationManagerNode->NumAnimatingItems, 0);
}

TEST_F(MailboxPuzzleTest, TheWinningSwapRecordsAtOnceSoundsAfterSettlingAndReturns) {
  Scene22* Mailbox = Enter(OneSwapShort());
  ASSERT_NE(Mailbox, nullptr);
  DragPieceBetweenKnobs(1, 0, 3);
  EXPECT_TRUE(Mailbox->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("2_Mailbox"), Variant("open"));
  // The latch sound falls between 0.7 and 1.1 s after the drop, once the flights have ended.
  StepSeconds(0.7);
  EXPECT_EQ(CountPlays("sfx_latch_metal_03"), 0u) << "not at the drop";
  StepSeconds(0.4);
  EXPECT_EQ(CountPlays("sfx_latch_metal_03"), 1u) << "after the swapped piece has settled";
  EXPECT_FALSE(Mailbox->bArePiecesAnimating);
  StepSeconds(1.2);
  EXPECT_EQ(CurrentSceneNum(), 22);
  StepSeconds(0.3);
  EXPECT_EQ(CurrentSceneNum(), MailboxRoom);
  EXPECT_EQ(PuzzleValueOnDisk("s22_piece1"), Variant(7));
  EXPECT_EQ(PuzzleValueOnDisk("s22_piece7"), Variant(1));
}

TEST_F(MailboxPuzzleTest, LeavingMidFlightSavesTheModelsPositions) {
  Scene22* Mailbox = Enter();
  ASSERT_NE(Mailbox, nullptr);
  DragPieceBetweenKnobs(5, 0, 1);
  ASSERT_TRUE(Mailbox->bArePiecesAnimating);
  // Both pieces are still in the air here; the positions set at the drop are saved, so the swap is
  // not lost by leaving early.
  Icons().TapOnHome("");
  EXPECT_EQ(PuzzleValueOnDisk("s22_piece5"), Variant(3));
  EXPECT_EQ(PuzzleValueOnDisk("s22_piece1"), Variant(1));
}

TEST_F(MailboxPuzzleTest, AnOpenMailboxReturnsOnlyWhenItsSolvedArrangementWasSaved) {
  StoreInMain({{"2_Mailbox", "open"}});
  Scene22* Mailbox = Enter(MailboxTiles::SolvedPositions);
  ASSERT_NE(Mailbox, nullptr);
  EXPECT_TRUE(Mailbox->bPuzzleIsComplete);
  StepSeconds(2.5 - 1.5 + 0.05);
  EXPECT_EQ(CurrentSceneNum(), MailboxRoom);
  EXPECT_EQ(CountPlays("sfx_latch_metal_03"), 0u);
  StopLevel();

  // Open on record but with an unsolved arrangement: the mailbox counts as complete and locked,
  // yet starts no return.
  Mailbox = Enter(OneSwapShort());
  ASSERT_NE(Mailbox, nullptr);
  EXPECT_TRUE(Mailbox->bPuzzleIsComplete);
  DragPieceBetweenKnobs(1, 0, 3);
  EXPECT_EQ(Mailbox->PiecePositions, OneSwapShort()) << "the pieces stay locked";
  StepSeconds(3.0);
  EXPECT_EQ(CurrentSceneNum(), 22) << "and there is no return";
}

TEST_F(MailboxPuzzleTest, TheHintsSolvePlacesEveryPieceAtOnceAndWaitsForPiecesInFlight) {
  StoreInMain({{"Act", 2}, {"2_DrawersSeen", "yes"}});
  Scene22* Mailbox = Enter();
  ASSERT_NE(Mailbox, nullptr);
  DragPieceBetweenKnobs(5, 0, 1);
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  Icons().TapOnHint("");
  ASSERT_TRUE(Hints.bSolveOnEnd);
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_FALSE(Mailbox->bPuzzleIsComplete) << "the solve waits for the flights";
  // No second request is made. The one from the flight is kept and carried out when the pieces
  // have landed.
  StepSeconds(1.0);
  EXPECT_TRUE(Mailbox->bPuzzleIsComplete);
  EXPECT_EQ(Mailbox->PiecePositions, MailboxTiles::SolvedPositions);
  EXPECT_EQ(ReadMainFromDisk("2_Mailbox"), Variant("open"));
  for (int Piece = 1; Piece <= MailboxTiles::NumPieces; ++Piece) {
    const int Knob = MailboxTiles::KnobOfPosition(MailboxTiles::SolvedPositions[static_cast<size_t>(Piece - 1)]);
    EXPECT_LT(AnchorOf(Piece).DistanceTo(KnobPoint(Knob)), 1.0) << Piece;
  }
  StepSeconds(0.2);
  EXPECT_EQ(CountPlays("sfx_latch_metal_03"), 1u);
  StepSeconds(2.4);
  EXPECT_EQ(CurrentSceneNum(), MailboxRoom);
  EXPECT_EQ(PuzzleValueOnDisk("s22_piece12"), Variant(4));
}

// The hint's solve while a finger holds a piece, on its way up or lifted: once it is let go,
// every piece rests on its solved knob at its own size with its shadow lowered.
TEST_F(MailboxPuzzleTest, TheSolveWithAPieceHeldLeavesEveryPieceLoweredOnItsKnob) {
  // 1/60 s is a single frame, too short for the lift to end; 0.3 s is long enough for it.
  for (const double HeldFor : {1.0 / 60.0, 0.3}) {
    // The first pass ends with the mailbox open on record, so the second has to close it again.
    StoreInMain({{"2_Mailbox", "closed"}});
    Scene22* Mailbox = Enter();
    ASSERT_NE(Mailbox, nullptr) << HeldFor;
    const Vec2 From = CentreOfComponent("Piece_5");
    Press(From, 1);
    Move(From + Vec2{0.0, 60.0}, 1);
    StepSeconds(HeldFor);
    Scenes().CallSolvePuzzleOnCurrentScene();
    StepFrames(1);
    Move(From + Vec2{0.0, 160.0}, 1);
    Release(From + Vec2{0.0, 160.0}, 1);
    StepSeconds(0.5);

    EXPECT_TRUE(Mailbox->bPuzzleIsComplete) << HeldFor;
    EXPECT_EQ(Mailbox->DraggingPieceInt, -1) << HeldFor;
    EXPECT_EQ(Mailbox->NumAnimatingPiecesOnDragEnd, 0) << HeldFor;
    EXPECT_FALSE(Mailbox->bArePiecesAnimating) << HeldFor;
    for (int Piece = 1; Piece <= MailboxTiles::NumPieces; ++Piece) {
      const std::string ID = "Piece_" + std::to_string(Piece);
      const int Knob = MailboxTiles::KnobOfPosition(MailboxTiles::SolvedPositions[static_cast<size_t>(Piece - 1)]);
      EXPECT_LT(AnchorOf(Piece).DistanceTo(KnobPoint(Knob)), 1.0) << HeldFor << ": piece " << Piece;
      EXPECT_DOUBLE_EQ(Mailbox->GetComponentByName(ID)->GetComponentScale().x, 1.0) << HeldFor << ": piece " << Piece;
      const BaseComponent* Shadow = Mailbox->GetComponentByName(ID + "_shadow");
      // 0.7 and scale 1 are the shadow's resting values; others would mean that it kept its lifted
      // look.
      EXPECT_DOUBLE_EQ(Shadow->GetComponentAlpha(), 0.7) << HeldFor << ": piece " << Piece;
      EXPECT_DOUBLE_EQ(Shadow->GetComponentScale().x, 1.0) << HeldFor << ": piece " << Piece;
    }
    StopLevel();
  }
}

TEST_F(MailboxPuzzleTest, AStoredArrangementNoPlayerCanMakeGivesTheStartingOne) {
  struct Case {
    const char* What;
    int Piece;
    Variant Value;
  };
  // Each case breaks one rule. 14 is even like piece 2, so it is refused for its range and not for
  // its side; piece 3 at 3 is on the right side but meets piece 1.
  const Case Cases[] = {
      {"two pieces on one half", 3, Variant(3)},
      {"a left piece on a right half", 1, Variant(4)},
      {"past the last position", 2, Variant(14)},
      {"a text", 6, Variant("6")},
      {"a missing key", 9, Variant()},
  };
  for (const Case& Each : Cases) {
    SaveDictionary Stored;
    for (const auto& [Key, Value] : StoredArrangement(MailboxTiles::StartPositions)) Stored.Set(Key, Value);
    Stored.Set("s22_piece" + std::to_string(Each.Piece), Each.Value);
    const SavedPuzzleValues Read = Scene22::ReadPiecePositions(Stored);
    EXPECT_TRUE(Read.IsStartingLayout()) << Each.What;
    EXPECT_EQ(Read.BadKey, "s22_piece" + std::to_string(Each.Piece)) << Each.What;
  }
  Arrangement Duplicate = MailboxTiles::StartPositions;
  // Piece 3 takes position 1, which piece 5 holds. Pieces are checked from 1 up, so the later one
  // is reported although it is piece 3 that was changed.
  Duplicate[2] = 1;
  Scene22* Mailbox = Enter(Duplicate);
  ASSERT_NE(Mailbox, nullptr);
  EXPECT_EQ(Mailbox->PiecePositions, MailboxTiles::StartPositions);
  EXPECT_EQ(CountLog("s22_piece5"), 1u) << "piece 5 is the second on position 1\n" << LogText();
}

}  // namespace
}  // namespace puzzle_tests
