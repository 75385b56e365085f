/*
 * Checks the circuit board puzzle, scene 24, first as pure board logic and then in a running
 * level. Five pieces slide on rails between numbered stops; CircuitBoard::TraceFuses follows the
 * current through the pieces at rest, and the scene lights the contacts it visits and closes the
 * circuit when it reaches the lock. Enter stores a set of stops and opens the puzzle, MoveToStop
 * or direct DragPiece calls move pieces, and LitContacts reads the result from the fuse images.
 * Flights, fades and needle turns take time, which the tests let pass with StepSeconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/CircuitBoard.h"
#include "Scripts/Scene/Scenes/Scene24.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;
using platform::Vec2;

constexpr int DoorRoom = 44;
constexpr const char* SuccessSound = "sfx_puzzle_electric_01";
constexpr const char* BuzzLoop = "ambience_buzzinglights_04";

// The array counts pieces from 0, the saved keys from 1: {5, 0, 2, 0, 4} gives s24_piece1 = 5 up
// to s24_piece5 = 4.
std::map<std::string, Variant> StoredStops(const Scene24::Stops& Stops) {
  std::map<std::string, Variant> Values;
  for (size_t Piece = 0; Piece < Stops.size(); ++Piece) Values["s24_piece" + std::to_string(Piece + 1)] = Stops[Piece];
  return Values;
}

TEST(CircuitBoardWalk, TheCurrentFollowsTheRestingPiecesAndReachesTheLockOnlyWhenSolved) {
  // Stops holds where pieces 1 to 5 rest, in that order, with -1 for a piece at no stop. Visited
  // lists the contacts in the order the current passes them, not by number.
  struct Case {
    CircuitBoard::ContactStops Stops;
    std::vector<int> Visited;
    bool bReachesLock;
  };
  // The first six rows are one solution played move by move: piece 1 goes to stop 0, piece 5 to 0,
  // piece 2 to 1, piece 3 to 1 and piece 4 to 4. The first move turns the current from contact 3
  // to contact 2, and each later one takes it one contact further.
  const Case Cases[] = {
      {{5, 0, 2, 0, 4}, {3}, false},
      {{0, 0, 2, 0, 4}, {2}, false},
      {{0, 0, 2, 0, 0}, {2, 1}, false},
      {{0, 1, 2, 0, 0}, {2, 1, 4}, false},
      {{0, 1, 1, 0, 0}, {2, 1, 4, 9}, false},
      {{0, 1, 1, 4, 0}, {2, 1, 4, 9, 12}, true},
      // A lifted piece joins nothing: the current stops before it.
      {{0, 1, -1, 4, 0}, {2, 1, 4}, false},
      {{-1, -1, -1, -1, -1}, {}, false},
      // The link piece resting on no stop never joins contact 7.
      {{5, 1, -1, 0, 3}, {}, false},
  };
  for (const Case& Each : Cases) {
    const CircuitBoard::Trace Walk = CircuitBoard::TraceFuses(Each.Stops);
    EXPECT_EQ(Walk.Visited, Each.Visited) << Each.Stops[0] << Each.Stops[1] << Each.Stops[2] << Each.Stops[3]
                                          << Each.Stops[4];
    EXPECT_EQ(Walk.bReachesLock, Each.bReachesLock);
  }
  // The short bottom piece over contacts 1 and 2 entered by its left end keeps going down.
  EXPECT_EQ(CircuitBoard::GetWhichPieceIsConnectedToFuse({0, 0, 0, 4, 0}, CircuitBoard::Down, 1),
            std::make_pair(2, 0));
  EXPECT_EQ(CircuitBoard::GetWhichPieceIsConnectedToFuse({0, 0, 0, 4, 0}, CircuitBoard::Down, 2),
            std::make_pair(1, CircuitBoard::Up));
}

class CircuitPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddIconBarPictures();
    AddSounds({SuccessSound, BuzzLoop, "sfx_misc_sparkshort_01", "sfx_misc_sparkshort_02", "sfx_misc_sparkshort_03",
               "sfx_misc_sparkshort_04", "sfx_misc_sparkshort_05", "sfx_misc_sparkshort_06",
               "sfx_misc_sparkshort_07"});
  }

  // Stores everything before the scene is created, because the board takes its stops and the power
  // state from the saved values on entry.
  Scene24* Enter(const Scene24::Stops& Stops = Scene24::StartStops,
                 const std::map<std::string, Variant>& Main = {}) {
    std::map<std::string, Variant> InAct1 = Main;
    // emplace adds the act only if the caller has not given one, so a value in Main wins.
    InAct1.emplace("Act", 1);
    StoreInMain(InAct1);
    StoreInPuzzle(StoredStops(Stops));
    return EnterPuzzle<Scene24>(24, {DoorRoom});
  }

  Vec2 CirclePoint(int Piece) const {
    return Current()->GetComponentByName("button_" + std::to_string(Piece))->GetComponentPosition();
  }
  // A drag of the piece to the stop, then its flight: a real one on the circle, or through the
  // handler where another piece's grab rectangle covers the circle.
  void MoveToStop(int Piece, int Stop, bool bByPointer = false) {
    auto& Circuit = *dynamic_cast<Scene24*>(Current());
    const double Count = Scene24::StopCounts[static_cast<size_t>(Piece - 1)];
    const Vec2 From = CirclePoint(Piece);
    const double Here = Circuit.PositionOnRails[static_cast<size_t>(Piece - 1)];
    // Positions run from 0 to 1 along the rail, so the distance in pixels is the difference of the
    // fractions times the rail length. Piece 3 has two stop lengths on 248 px: from stop 2 to stop
    // 1 it is (1/2 - 1) * 248, or 124 px to the left.
    const double Move = (Stop / Count - Here) * RailLength(Piece);
    if (bByPointer) {
      Drag(From, From + Vec2{Move, 0.0}, 6);
    } else {
      const std::string ID = "button_" + std::to_string(Piece);
      Circuit.DragPiece(ID, "start", {});
      for (int Step = 0; Step < 6; ++Step) Circuit.DragPiece(ID, "moved", {Move / 6.0, 0.0});
      Circuit.DragPiece(ID, "end", {});
    }
    StepSeconds(1.0);
  }
  double RailLength(int Piece) const { return RailLengths.at(Piece); }

  std::vector<int> LitContacts() const {
    std::vector<int> Lit;
    for (int Contact = 1; Contact <= 12; ++Contact) {
      if (Contact == 11) continue;
      // fuse1 is the feed, so contacts 1 to 10 use the image one number higher, contact 4 for
      // instance fuse5. Contact 12 uses fuse12, and contact 11 has been skipped above. The list
      // comes out in rising order, not in the order of the current.
      const int Image = Contact == 12 ? 12 : Contact + 1;
      if (Current()->GetComponentByName("fuse" + std::to_string(Image))->GetComponentAlpha() > 0.99) {
        Lit.push_back(Contact);
      }
    }
    return Lit;
  }
  double AlphaOf(const std::string& ID) const { return Current()->GetComponentByName(ID)->GetComponentAlpha(); }
  std::string LabelText() const { return Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetText(); }

  // Rail lengths in pixels at 1920 x 1080 with the board's mapping: the board keeps a quarter of
  // the side overflow, which a 16:9 window does not have, so only the width counts.
  const std::map<int, double> RailLengths{{1, (0.66253 - 0.33094) * 1920.0},
                                          {2, (0.664005 - 0.39654) * 1920.0},
                                          {3, (0.62716 - 0.49802) * 1920.0},
                                          {4, (0.73276 - 0.4656) * 1920.0},
                                          {5, (0.7993 - 0.39976) * 1920.0}};
};

TEST_F(CircuitPuzzleTest, MovingThePiecesInTurnLightsTheWayAndClosesTheCircuitOnce) {
  Scene24* Circuit = Enter();
  ASSERT_NE(Circuit, nullptr);
  StepSeconds(0.3);
  EXPECT_EQ(LitContacts(), std::vector<int>({3}));
  EXPECT_NEAR(AlphaOf("fuse1"), 1.0, 1e-6) << "the feed is live with the power on";

  const std::pair<int, std::vector<int>> Steps[] = {
      {1, {2}}, {5, {1, 2}}, {2, {1, 2, 4}}, {3, {1, 2, 4, 9}}, {4, {1, 2, 4, 9, 12}}};
  // Only piece 1 goes by a real pointer drag; the others go through the handler, as another
  // piece's grab rectangle may lie over the circle.
  for (const auto& [Piece, Lit] : Steps) {
    MoveToStop(Piece, Scene24::SolvedStops[static_cast<size_t>(Piece - 1)], Piece == 1);
    EXPECT_EQ(Circuit->GetNearestStop(Piece), Scene24::SolvedStops[static_cast<size_t>(Piece - 1)]) << Piece;
    EXPECT_EQ(LitContacts(), Lit) << "after piece " << Piece;
  }
  EXPECT_TRUE(Circuit->bPuzzleIsComplete);
  EXPECT_TRUE(Circuit->bHasReleasedOnSolve);
  EXPECT_NEAR(AlphaOf("redlight2"), 1.0, 1e-6);
  EXPECT_EQ(CountPlays(SuccessSound), 1u);
  EXPECT_EQ(CountPlays(BuzzLoop), 1u);
  EXPECT_EQ(ReadMainFromDisk("1_ElectronicDoorPuzzle"), Variant("locked")) << "the result waits for the leave";

  const double Before = Circuit->PositionOnRails[3];
  Drag(CirclePoint(4), CirclePoint(4) - Vec2{200.0, 0.0}, 4);
  StepSeconds(1.0);
  EXPECT_EQ(Circuit->PositionOnRails[3], Before) << "a closed board is locked on normal difficulty";
  EXPECT_EQ(LabelText(), "The circuit is closed. There's no need to move anything else.");

  Icons().TapOnBackArrow("");
  EXPECT_EQ(ReadMainFromDisk("1_ElectronicDoorPuzzle"), Variant("solved"));
  EXPECT_EQ(PuzzleValueOnDisk("s24_piece4"), Variant(4));
  EXPECT_EQ(PuzzleValueOnDisk("s24_piece5"), Variant(0));
}

TEST_F(CircuitPuzzleTest, APieceHeldBetweenStopsJoinsNothingAndAReleaseHalfwayGoesToTheHigherStop) {
  Scene24* Circuit = Enter({0, 1, 1, 0, 0});
  ASSERT_NE(Circuit, nullptr);
  StepSeconds(0.3);
  ASSERT_EQ(LitContacts(), std::vector<int>({1, 2, 4, 9}));
  const double StopLength = RailLength(3) / 2.0;
  const double RailY = CirclePoint(3).y;
  Circuit->DragPiece("button_3", "start", {});
  // From stop 1 the link goes 0.3 of a stop to the right, to 1.3 stops. That is at no stop, so it
  // counts as -1 and contact 9 beyond it goes dark. The 5000 px across the rail are ignored.
  Circuit->DragPiece("button_3", "moved", {0.3 * StopLength, 5000.0});
  EXPECT_EQ(Circuit->CurrentPiecePositionsClosestToFuse[2], -1);
  EXPECT_EQ(CirclePoint(3).y, RailY) << "pieces slide along their rails only";
  StepSeconds(0.3);
  EXPECT_EQ(LitContacts(), std::vector<int>({1, 2, 4})) << "the wires beyond the lifted link go dark";
  // Another 0.2 makes 1.5 stops, halfway between 1 and 2. The release settles this tie upwards:
  // stop 2, the rail's end at position 1.0.
  Circuit->DragPiece("button_3", "moved", {0.2 * StopLength, 0.0});
  Circuit->DragPiece("button_3", "end", {});
  StepSeconds(1.0);
  EXPECT_EQ(Circuit->GetNearestStop(3), 2);
  EXPECT_NEAR(Circuit->PositionOnRails[2], 1.0, 1e-6);

  // Beyond the rail end the piece stays at the end.
  Circuit->DragPiece("button_1", "start", {});
  Circuit->DragPiece("button_1", "moved", {-5000.0, 0.0});
  Circuit->DragPiece("button_1", "end", {});
  StepSeconds(1.0);
  EXPECT_EQ(Circuit->PositionOnRails[0], 0.0);
}

TEST_F(CircuitPuzzleTest, EnteringAClosedBoardShowsItClosedWithoutSuccessOrSparkSounds) {
  Scene24* Circuit = Enter(Scene24::SolvedStops);
  ASSERT_NE(Circuit, nullptr);
  EXPECT_TRUE(Circuit->bPuzzleIsComplete);
  EXPECT_TRUE(Circuit->bHasReleasedOnSolve);
  EXPECT_NEAR(AlphaOf("redlight2"), 1.0, 1e-6);
  StepSeconds(0.5);
  EXPECT_EQ(CountPlays(SuccessSound), 0u);
  EXPECT_EQ(CountPlays("sfx_misc_sparkshort_01") + CountPlays("sfx_misc_sparkshort_02") +
                CountPlays("sfx_misc_sparkshort_03") + CountPlays("sfx_misc_sparkshort_04") +
                CountPlays("sfx_misc_sparkshort_05") + CountPlays("sfx_misc_sparkshort_06") +
                CountPlays("sfx_misc_sparkshort_07"),
            0u);
  EXPECT_EQ(CountPlays(BuzzLoop), 1u);
  const double Angle = Current()->GetComponentByName("ticker2")->GetRotation();
  EXPECT_GT(platform::RadToDeg(Angle), 60.0) << "needle 2 is raised";
  EXPECT_EQ(Level().AnimationManagerNode->NumAnimatingItems, 0) << "trembling needles never hold back a resize";
}

TEST_F(CircuitPuzzleTest, OnHardDifficultyAClosedCircuitCanBeOpenedAgainAndLeavingWritesOpen) {
  Scene24* Circuit = Enter(Scene24::SolvedStops, {{"Difficulty", 1}, {"1_ElectronicDoorPuzzle", "solved"}});
  ASSERT_NE(Circuit, nullptr);
  // On normal difficulty a closed board refuses this move. Here piece 4 leaves stop 4, the current
  // no longer reaches the lock, and the stored "solved" has to be taken back on leaving.
  MoveToStop(4, 2);
  EXPECT_FALSE(Circuit->bPuzzleIsComplete);
  StepSeconds(1.0);
  EXPECT_NEAR(AlphaOf("redlight2"), 0.0, 1e-6);
  Icons().TapOnBackArrow("");
  EXPECT_EQ(ReadMainFromDisk("1_ElectronicDoorPuzzle"), Variant("open"));
  EXPECT_EQ(PuzzleValueOnDisk("s24_piece4"), Variant(2));
}

TEST_F(CircuitPuzzleTest, ATurnThatReplacesAnotherLeavesEachNeedleOneTrembling) {
  // Nothing else moves on a board left alone, so the tweens running are the needles' turns.
  constexpr size_t OneTurnPerNeedle = 2;
  // Entering closed, needle 2's trembling replaces its swing up at once.
  Scene24* Circuit = Enter(Scene24::SolvedStops, {{"Difficulty", 1}, {"1_ElectronicDoorPuzzle", "solved"}});
  ASSERT_NE(Circuit, nullptr);
  StepSeconds(1.0);
  EXPECT_EQ(Tree().Tweens().RunningCount(), OneTurnPerNeedle);

  // Piece 4 off its stop and back before needle 2 is down: the swing up replaces the swing down.
  const double OneStop = RailLength(4) / Scene24::StopCounts[3];
  Circuit->DragPiece("button_4", DragEvent::Start, {});
  Circuit->DragPiece("button_4", DragEvent::Moved, {-OneStop, 0.0});
  EXPECT_FALSE(Circuit->bPuzzleIsComplete);
  StepSeconds(0.2);
  Circuit->DragPiece("button_4", DragEvent::Moved, {OneStop, 0.0});
  Circuit->DragPiece("button_4", DragEvent::End, {});
  EXPECT_TRUE(Circuit->bPuzzleIsComplete);
  StepSeconds(3.0);
  EXPECT_GT(platform::RadToDeg(Current()->GetComponentByName("ticker2")->GetRotation()), 60.0);
  EXPECT_EQ(Tree().Tweens().RunningCount(), OneTurnPerNeedle);
}

TEST_F(CircuitPuzzleTest, WithThePowerOffTheBoardStaysDarkAndNeverCloses) {
  Scene24* Circuit = Enter(Scene24::SolvedStops, {{"1_PowerOn", "no"}});
  ASSERT_NE(Circuit, nullptr);
  // The pieces lie on the solved stops, but without power nothing lights, not even the feed, and
  // the right arrangement alone does not close the circuit.
  EXPECT_FALSE(Circuit->bPuzzleIsComplete);
  EXPECT_FALSE(Circuit->DoesComponentExistByName("redlight2"));
  EXPECT_TRUE(Circuit->DoesComponentExistByName("overlay"));
  EXPECT_EQ(LitContacts(), std::vector<int>{});
  EXPECT_NEAR(AlphaOf("fuse1"), 0.0, 1e-6);
  EXPECT_NEAR(platform::RadToDeg(Current()->GetComponentByName("ticker2")->GetRotation()), -65.0, 1e-6);

  // Two grabs without any motion. INGAMETEXT_88 is still not shown 9.5 s after them and is there
  // at 10.5 s, so it comes up late and not in direct answer to the grab.
  Circuit->DragPiece("button_2", "start", {});
  Circuit->DragPiece("button_2", "end", {});
  Circuit->DragPiece("button_2", "start", {});
  Circuit->DragPiece("button_2", "end", {});
  StepSeconds(9.5);
  EXPECT_NE(LabelText(), "INGAMETEXT_88");
  StepSeconds(1.0);
  EXPECT_EQ(LabelText(), "INGAMETEXT_88");

  Icons().TapOnHint("");
  EXPECT_EQ(LabelText(), "It's too dark to do anything here until the power is back on.");
  Icons().TapOnBackArrow("");
  EXPECT_EQ(ReadMainFromDisk("1_ElectronicDoorPuzzle"), Variant("open"));
}

TEST_F(CircuitPuzzleTest, HintPressesPutOnePieceInPlaceEachUntilTheCircuitCloses) {
  Scene24* Circuit = Enter();
  ASSERT_NE(Circuit, nullptr);
  Icons().TapOnHint("");
  // The hint has already sent piece 1 on its way. A second solve during the flight is turned down
  // with a log line and does not skip ahead to the next piece.
  Circuit->SolvePuzzle();
  EXPECT_TRUE(LogContains("ERROR: Is already animating circle button position"));
  StepSeconds(1.0);
  EXPECT_EQ(Circuit->GetNearestStop(1), 0);
  // The hints keep the order 1, 5, 2, 3, 4, the same as in the move by move table of the board
  // walk. The 1.5 s let each flight end before the next press, since a solve during a flight is
  // refused.
  for (const int Piece : {5, 2, 3, 4}) {
    Icons().TapOnHint("");
    StepSeconds(1.5);
    EXPECT_EQ(Circuit->GetNearestStop(Piece), Scene24::SolvedStops[static_cast<size_t>(Piece - 1)]) << Piece;
  }
  EXPECT_EQ(LitContacts(), std::vector<int>({1, 2, 4, 9, 12}));
  EXPECT_TRUE(Circuit->bPuzzleIsComplete);
  EXPECT_TRUE(Circuit->bHasReleasedOnSolve);
  EXPECT_EQ(CountPlays(SuccessSound), 1u);
  Icons().TapOnHint("");
  EXPECT_EQ(LabelText(), "Everything on this board is already where it should be.");
}

// A piece held while a hint flies it or closes the circuit: once it is let go, every piece rests
// on a stop, none is dragged or locked, and the board takes the next press (or, solved, answers it
// with its message).
TEST_F(CircuitPuzzleTest, APieceHeldThroughAHintRestsOnAStopOnceLetGo) {
  struct Case {
    const char* What;
    Scene24::Stops Stops;
    int Held;
    Vec2 Grip;  // where on the piece the finger holds, from its circle
    bool bHintFirst;  // the hint, then a press on the held piece during the flight
    bool bCloses;
  };
  const Vec2 OnTheCircle{0.0, 0.0};
  const Vec2 OnTheGrabArea{0.0, 60.0};
  // From StartStops the next hint moves piece 1. In the last case just piece 4 is off, at stop 3
  // and not 4, so the hint's flight closes the circuit while the finger holds piece 3.
  const Case Cases[] = {
      {"the piece the hint flies, held on its circle", Scene24::StartStops, 1, OnTheCircle, false, false},
      {"the piece the hint flies, held on its grab area", Scene24::StartStops, 1, OnTheGrabArea, false, false},
      {"a piece held on its stop while the hint's flight closes the circuit", {0, 1, 1, 3, 0}, 3, OnTheCircle, true,
       true},
  };
  for (const Case& Each : Cases) {
    Scene24* Circuit = Enter(Each.Stops);
    ASSERT_NE(Circuit, nullptr) << Each.What;
    const Vec2 Held = CirclePoint(Each.Held) + Each.Grip;
    const Vec2 HeldAt = Held + Vec2{5.0, 0.0};
    // With the hint first, 1.5 s let piece 4 land and the circuit close before the finger lifts.
    // In the other branch 0.2 s leave the piece in flight, so the release falls into the hint's
    // movement.
    if (Each.bHintFirst) {
      Tap(IconCentre("HintButton"));
      StepSeconds(0.2);
      Press(Held);
      Move(HeldAt);
      StepSeconds(1.5);
    } else {
      // Let go while the piece is still on its way.
      HoldPieceWhilePressing(Held, HeldAt, IconCentre("HintButton"));
      StepSeconds(0.2);
      Move(HeldAt + Vec2{40.0, 0.0});
    }
    Release(HeldAt + Vec2{40.0, 0.0});
    StepSeconds(1.5);

    EXPECT_EQ(Circuit->WhichPieceIsDragging, -1) << Each.What;
    for (int Piece = 1; Piece <= Scene24::NumPieces; ++Piece) {
      // Position times stop count gives the place in stops: piece 3 at 0.5 of a rail with 2 stop
      // lengths is at 1. A piece left between two stops would give a fraction.
      const double InStops = Circuit->PositionOnRails[static_cast<size_t>(Piece - 1)] *
                             Scene24::StopCounts[static_cast<size_t>(Piece - 1)];
      EXPECT_NEAR(InStops, std::round(InStops), 1e-6) << Each.What << ": piece " << Piece;
      EXPECT_FALSE(Current()->GetComponentByName("button_" + std::to_string(Piece))->bLockInteraction)
          << Each.What << ": piece " << Piece;
    }
    EXPECT_EQ(Circuit->bPuzzleIsComplete, Each.bCloses) << Each.What;
    EXPECT_EQ(Circuit->bHasReleasedOnSolve, Each.bCloses) << Each.What;
    Press(CirclePoint(5));
    if (Each.bCloses) {
      EXPECT_EQ(LabelText(), "The circuit is closed. There's no need to move anything else.") << Each.What;
    } else {
      EXPECT_EQ(Circuit->WhichPieceIsDragging, 5) << Each.What << ": the next press takes a piece";
    }
    Release(CirclePoint(5));
    StopLevel();
  }
}

TEST_F(CircuitPuzzleTest, APieceHeldThroughTheHintsFlightFollowsTheFingerAgainOnceItHasLanded) {
  Scene24* Circuit = Enter();
  ASSERT_NE(Circuit, nullptr);
  // Held a little off the end of its rail, so that the finger has run past nothing.
  const Vec2 HeldAt = CirclePoint(1) - Vec2{5.0, 0.0};
  HoldPieceWhilePressing(CirclePoint(1), HeldAt, IconCentre("HintButton"));
  StepSeconds(0.2);
  // Dropped: the flight does not let the finger in.
  Move(HeldAt + Vec2{20.0, 0.0});
  StepSeconds(1.5);
  ASSERT_EQ(Circuit->GetNearestStop(1), Scene24::SolvedStops[0]);
  // Measured from the last motion the drag saw.
  Move(HeldAt + Vec2{40.0, 0.0});
  // The motion dropped during the flight is made up for: the piece follows the full 40 px from
  // HeldAt, not just the last 20. That is 40 of 637 px, or about 0.063 of its rail.
  EXPECT_NEAR(Circuit->PositionOnRails[0], 40.0 / RailLength(1), 1e-3);
  Release(HeldAt + Vec2{40.0, 0.0});
  StepSeconds(1.5);
  EXPECT_EQ(Circuit->PositionOnRails[0], 0.0);
  EXPECT_EQ(Circuit->WhichPieceIsDragging, -1);
}

TEST_F(CircuitPuzzleTest, APieceHeldWhileTheHintFliesItLandsOnTheHintsStopAtItsRelease) {
  Scene24* Circuit = Enter();
  ASSERT_NE(Circuit, nullptr);
  Circuit->DragPiece("button_1", DragEvent::Start, {});
  Circuit->DragPiece("button_1", DragEvent::Moved, {-20.0, 0.0});
  Circuit->SolvePuzzle();
  StepSeconds(0.1);
  // The finger lets go 20 px from where it took hold, while the piece is 0.1 s into its flight.
  // The release must not settle the piece on a stop of its own; the hint's target stands.
  Circuit->DragPiece("button_1", DragEvent::End, {});
  StepSeconds(1.5);
  EXPECT_EQ(Circuit->GetNearestStop(1), Scene24::SolvedStops[0]);
  EXPECT_EQ(Circuit->WhichPieceIsDragging, -1);
}

TEST_F(CircuitPuzzleTest, UnusableStoredStopsStartFromTheStartingArrangement) {
  struct Case {
    std::map<std::string, Variant> Stored;
    Scene24::Stops Expected;
  };
  // One stored value at a time replaces a good one. Piece 3 has no stop 5, "0" is text and -1 is
  // below the first stop, and each of these brings the starting arrangement. An empty value is no
  // error: it counts as stop 0, here for piece 5.
  const Case Cases[] = {
      {{{"s24_piece3", 5}}, Scene24::StartStops},
      {{{"s24_piece1", "0"}}, Scene24::StartStops},
      {{{"s24_piece2", -1}}, Scene24::StartStops},
      {{{"s24_piece5", Variant()}}, {5, 0, 2, 0, 0}},
  };
  for (const Case& Each : Cases) {
    std::map<std::string, Variant> Stored = StoredStops(Scene24::StartStops);
    for (const auto& [Key, Value] : Each.Stored) Stored[Key] = Value;
    StoreInPuzzle(Stored);
    // Enter takes plain stop numbers, which cannot hold text or an empty value, so the test stores
    // the values itself and opens the scene directly.
    Scene24* Circuit = EnterPuzzle<Scene24>(24, {DoorRoom});
    ASSERT_NE(Circuit, nullptr);
    for (int Piece = 1; Piece <= Scene24::NumPieces; ++Piece) {
      EXPECT_EQ(Circuit->GetNearestStop(Piece), Each.Expected[static_cast<size_t>(Piece - 1)]) << Piece;
    }
    StopLevel();
  }
}

}  // namespace
}  // namespace puzzle_tests
