/*
 * Plays the hair pin lock of Scene140 through taps and simulated time, and checks pin heights,
 * sounds, door state and saved values. A test stores its values before it enters, because the
 * scene reads them on entry. From there a tap starts a sequence: the hair pin slides to the tapped
 * pin if it stands elsewhere, the lift changes the height, and input opens again at the end. The
 * door is recorded at the winning lift, while the heights reach the disk when the scene is left.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/Scene140.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int DoorSide = 139;
constexpr int Hallway = 30;
// A lift and the return; a slide to another pin comes before it.
constexpr double LiftSequence = 0.404;
// Slide from pin 3 to pin 1. The lift comes at 0.85 * 0.51 = 0.4335 s, so the first test looks
// 0.02 s before and 0.02 s after that moment.
constexpr double SlideOverTwoPins = 0.51;

// Keys count pins from 1 while the array counts from 0: {2, 4, 1, 0, 0} gives s140_dial1 = 2 and
// s140_dial5 = 0.
std::map<std::string, Variant> StoredHeights(const Scene140::Heights& Heights) {
  std::map<std::string, Variant> Stored;
  for (size_t Pin = 0; Pin < Heights.size(); ++Pin) Stored["s140_dial" + std::to_string(Pin + 1)] = Heights[Pin];
  return Stored;
}

class HairPinPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_switch_10", "sfx_door_unlock_05"});
  }

  // The back arrow leads to scene 139 while the lock is unsolved, and a solved lock returns to
  // scene 30. Values meant for the entry have to be stored before this call.
  Scene140* Enter() { return EnterPuzzle<Scene140>(140, {DoorSide, Hallway}); }
  // Pin k from 1.
  void TapPin(int PinNum) { Tap(CentreOfComponent("dialbutton_" + std::to_string(PinNum - 1))); }
  double AlphaOf(const std::string& ID) const { return Current()->GetComponentByName(ID)->GetComponentAlpha(); }
};

TEST_F(HairPinPuzzleTest, APinRunsUpToFourAndThenBackDown) {
  Scene140* Lock = Enter();
  ASSERT_NE(Lock, nullptr);
  EXPECT_EQ(Lock->HairPinIndex, 3);
  EXPECT_DOUBLE_EQ(AlphaOf("hairpin3"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("hairpin4"), 0.0) << "under pin 3 the later pictures are hidden";
  EXPECT_DOUBLE_EQ(AlphaOf("hairpin5"), 0.0);

  TapPin(1);
  EXPECT_TRUE(Lock->bIsAnimatingPuzzle);
  TapPin(2);
  EXPECT_EQ(Lock->HairPinIndex, 1) << "a tap during a sequence is ignored";
  StepSeconds(0.85 * SlideOverTwoPins - 0.02);
  EXPECT_EQ(Lock->CurrDialVals[0], 0) << "the lift comes at 0.85 of the slide";
  StepSeconds(0.04);
  EXPECT_EQ(Lock->CurrDialVals[0], 1);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_10"), 1u);
  StepSeconds(LiftSequence);
  EXPECT_FALSE(Lock->bIsAnimatingPuzzle);
  EXPECT_DOUBLE_EQ(AlphaOf("hairpin2"), 0.0) << "under pin 1 only the first picture shows";

  // The pin stands at 1 after the first tap. Four more taps take it to the top at 4, where it
  // turns, and back to 3.
  const std::vector<int> Expected{2, 3, 4, 3};
  for (const int Height : Expected) {
    TapPin(1);
    EXPECT_EQ(Lock->CurrDialVals[0], Height) << "under the pin already, the lift comes at once";
    StepSeconds(LiftSequence + 0.02);
  }
  EXPECT_EQ(Lock->CurrDialDir[0], 0);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_10"), 5u) << LogText();
  EXPECT_EQ(Lock->BackSceneNum, DoorSide);

  Icons().TapOnBackArrow("");
  EXPECT_EQ(CurrentSceneNum(), DoorSide);
  EXPECT_EQ(PuzzleValueOnDisk("s140_dial1"), Variant(3));
  EXPECT_EQ(PuzzleValueOnDisk("s140_dial2"), Variant(0));
}

TEST_F(HairPinPuzzleTest, DirectionsAreNotStoredAndAPinAtTheTopMovesDown) {
  StoreInPuzzle(StoredHeights({2, 4, 1, 0, 0}));
  Scene140* Lock = Enter();
  ASSERT_NE(Lock, nullptr);
  TapPin(2);
  // The slide from pin 3 to pin 2 has reached its lift by now. Directions start as up on entry, so
  // a pin stored at 4 has to be turned round, which the scene logs.
  StepSeconds(0.4);
  EXPECT_EQ(Lock->CurrDialVals[1], 3) << "the height falls at the lift";
  EXPECT_TRUE(LogContains("WARNING: CurrDialVal == 4 and CurrDialDir[HairPinIndex-1] == 1 for 2, moving down instead"));
  const size_t SoundsAtLift = CountPlays("sfx_puzzle_switch_10");
  EXPECT_EQ(SoundsAtLift, 0u) << "a falling pin is heard once the hair pin has lifted it free";
  StepSeconds(0.25);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_10"), 1u);
  StepSeconds(0.4);

  TapPin(1);
  StepSeconds(0.4);
  EXPECT_EQ(Lock->CurrDialVals[0], 3) << "a pin stored at 2 moves up, whatever it did before";
}

TEST_F(HairPinPuzzleTest, TheLiftThatSetsTheLastPinOpensTheDoorAndTheSceneReturnsToTheHallway) {
  StoreInPuzzle(StoredHeights({2, 4, 0, 4, 3}));
  Scene140* Lock = Enter();
  ASSERT_NE(Lock, nullptr);
  // The hair pin already stands under pin 3, so the lift comes with the tap and makes 2, 4, 1, 4,
  // 3 without a time step.
  TapPin(3);
  EXPECT_EQ(Lock->CurrDialVals[2], 1);
  EXPECT_TRUE(Lock->bPuzzleIsComplete);
  EXPECT_EQ(Lock->BackSceneNum, Hallway);
  EXPECT_EQ(Store().GetValueFromMain("1_HallwayDoor"), Variant("open"));
  StepSeconds(0.07);
  EXPECT_EQ(CountPlays("sfx_door_unlock_05"), 1u);
  StepSeconds(0.5);
  TapPin(3);
  EXPECT_EQ(Lock->CurrDialVals[2], 1) << "an open lock takes no taps";
  // 0.07 + 0.5 + 2.0 = 2.57 s since the winning lift, just past the 2.5 s before the return.
  StepSeconds(2.0);
  EXPECT_EQ(CurrentSceneNum(), Hallway);
  EXPECT_EQ(PuzzleValueOnDisk("s140_dial3"), Variant(1));
}

TEST_F(HairPinPuzzleTest, TheHintsSolveSetsTheSolutionExceptDuringASequence) {
  StoreInMain({{"Act", 1}, {"1_PowerOn", "no"}, {"1_LockerNoteSeen", "yes"}});
  Scene140* Lock = Enter();
  ASSERT_NE(Lock, nullptr);
  TapPin(3);
  ASSERT_TRUE(Lock->bIsAnimatingPuzzle);
  Icons().TapOnHint("");
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  ASSERT_TRUE(Hints.bSolveOnEnd);
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_FALSE(Lock->bPuzzleIsComplete) << "the solve waits for no sequence";
  StepSeconds(0.5);

  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_EQ(Lock->CurrDialVals, Scene140::Solution);
  EXPECT_TRUE(Lock->bPuzzleIsComplete);
  EXPECT_EQ(Store().GetValueFromMain("1_HallwayDoor"), Variant("open"));
  StepSeconds(2.55);
  EXPECT_EQ(CurrentSceneNum(), Hallway);
}

// The door is written open at once, the heights only when the lock is left, so a game quit in
// the 2.5 s before the return comes back with the door open and the old heights stored. The lock
// then stands picked all the same rather than frozen unpicked behind an open door.
TEST_F(HairPinPuzzleTest, AnOpenDoorIsFinalOnEntryWhateverHeightsWereStored) {
  for (const Scene140::Heights& Stored : {Scene140::Solution, Scene140::Heights{0, 0, 0, 0, 0}}) {
    StoreInMain({{"1_HallwayDoor", "open"}});
    StoreInPuzzle(StoredHeights(Stored));
    Scene140* Lock = Enter();
    ASSERT_NE(Lock, nullptr);
    EXPECT_TRUE(Lock->bPuzzleIsComplete);
    EXPECT_EQ(Lock->CurrDialVals, Scene140::Solution);
    EXPECT_EQ(CountPlays("sfx_door_unlock_05"), 1u) << "the entry plays the unlock";
    TapPin(1);
    EXPECT_FALSE(Lock->bIsAnimatingPuzzle);
    // The entry has used 1.5 s of the 2.5 s before the return, so 1.05 s passes it by 0.05 s.
    StepSeconds(1.05);
    EXPECT_EQ(CurrentSceneNum(), Hallway);
    EXPECT_EQ(PuzzleValueOnDisk("s140_dial1"), Variant(Scene140::Solution[0]));
    // The next pass needs a new level and an empty call list, or its unlock sound would be counted
    // as the second.
    StopLevel();
    dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend()).ClearCalls();
  }
}

TEST_F(HairPinPuzzleTest, StoredHeightsOutsideZeroToFourGiveTheStartingHeights) {
  struct Case {
    const char* What;
    Variant Value;
  };
  // The type counts as well as the range: 2.0 and the text 2 are refused although 2 is a valid
  // height. An empty Variant stands for a missing key.
  const Case Cases[] = {
      {"above the top", Variant(5)}, {"below the bottom", Variant(-1)}, {"a real number", Variant(2.0)},
      {"a text", Variant("2")},     {"a missing key", Variant()},
  };
  for (const Case& Each : Cases) {
    SaveDictionary Stored;
    // Four valid heights go with the bad one, to show that one bad value discards the whole set
    // and not just its own pin.
    for (const auto& [Key, Value] : StoredHeights({1, 2, 3, 4, 0})) Stored.Set(Key, Value);
    Stored.Set("s140_dial5", Each.Value);
    const SavedPuzzleValues Read = Scene140::ReadPinHeights(Stored);
    EXPECT_TRUE(Read.IsStartingLayout()) << Each.What;
    EXPECT_EQ(Read.Values, std::vector<int>(5, 0)) << Each.What;
  }

  std::map<std::string, Variant> Stored = StoredHeights({2, 4, 1, 4, 3});
  // Apart from the 7 these are the heights of the solved lock, which must not count as solved once
  // the set is rejected.
  Stored["s140_dial1"] = Variant(7);
  StoreInPuzzle(Stored);
  Scene140* Lock = Enter();
  ASSERT_NE(Lock, nullptr);
  EXPECT_EQ(Lock->CurrDialVals, (Scene140::Heights{0, 0, 0, 0, 0}));
  EXPECT_FALSE(Lock->bPuzzleIsComplete);
  EXPECT_EQ(CountLog("s140_dial1"), 1u) << LogText();
}

}  // namespace
}  // namespace puzzle_tests
