/*
 * Runs two dial lock puzzles, Scene21 with six dials and Scene136 with five, through taps, a hint
 * and re-entry, then checks dial values, sounds, scene changes and saves. A test that needs stored
 * state writes it before calling an Enter helper, because the lock takes its dial values on entry.
 * Timed behaviour is pinned by stepping to just before and just after the expected moment. One
 * test also calls the static reader of stored values directly, without a level.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/Scene136.h"
#include "Scripts/Scene/Scenes/Scene21.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int OfficeCorridor = 63;
constexpr int ShedSide = 138;
constexpr int ShedFront = 133;

// Keys count from 1 while the vector counts from 0: with the prefix "s21_dial", Values[0] is
// stored as "s21_dial1" and Values[5] as "s21_dial6".
std::map<std::string, Variant> StoredDials(const std::string& Prefix, const std::vector<int>& Values) {
  std::map<std::string, Variant> Stored;
  for (size_t Dial = 0; Dial < Values.size(); ++Dial) Stored[Prefix + std::to_string(Dial + 1)] = Values[Dial];
  return Stored;
}

class DialLockPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_switch_10", "sfx_puzzle_switch_11", "sfx_puzzle_switch_12", "sfx_puzzle_unlock_01",
               "sfx_puzzle_unlock_03", "sfx_door_squeak_05", "sfx_latch_unlock_02"});
  }

  // Dial sheets of 40 frames, so that the frame shown can be read.
  void AddSheets(int SceneNum, int NumDials, int Columns, int Rows) {
    for (int Dial = 1; Dial <= NumDials; ++Dial) {
      // Each frame gets 4 x 4 pixels, so the office lock's 4 columns and 10 rows make a picture of
      // 16 x 40 pixels. Its 40 frames divide into 4 for each of the ten values, which is what the
      // frame numbers in the tests rest on.
      AddPicture("Assets/SceneAssets/InGameScene/Scene" + std::to_string(SceneNum) + "/scene" +
                     std::to_string(SceneNum) + "_dial" + std::to_string(Dial) + "_sheet.png",
                 Columns * 4, Rows * 4);
    }
  }

  Scene21* EnterOfficeLock() {
    AddSheets(21, 6, 4, 10);
    return EnterPuzzle<Scene21>(21, {OfficeCorridor});
  }
  // Adds no sheet pictures, since the shed tests check values, sounds and scenes but no frames.
  Scene136* EnterShedLock() { return EnterPuzzle<Scene136>(136, {ShedSide, ShedFront}); }

  void TapDial(int Dial) { Tap(CentreOfComponent("Dial_" + std::to_string(Dial))); }
  // Takes the dial's index from 0, as in "Dial_0", while the sheet's name counts from 1, so dial 0
  // is read from "spritesheet1". A missing sheet or image gives -1, which no expected frame
  // equals, so the check fails instead of the test crashing.
  int FrameOf(int Dial) const {
    auto* Sheet = dynamic_cast<SpriteComponent*>(Current()->GetComponentByName("spritesheet" + std::to_string(Dial + 1)));
    return Sheet != nullptr && Sheet->BaseImage ? Sheet->BaseImage->GetFrame() : -1;
  }
  // Sums the three switch sounds, so a test can count turns without depending on which of the
  // three a turn plays.
  size_t ShedTurnSounds() const {
    return CountPlays("sfx_puzzle_switch_10") + CountPlays("sfx_puzzle_switch_11") +
           CountPlays("sfx_puzzle_switch_12");
  }
};

TEST_F(DialLockPuzzleTest, AnOfficeDialTurnsForwardAndWrapsThroughTheEndOfItsSheet) {
  Scene21* Lock = EnterOfficeLock();
  ASSERT_NE(Lock, nullptr);
  EXPECT_EQ(Lock->DialNums, (std::vector<int>{8, 6, 1, 3, 9, 2}));
  // Value 8 at 4 frames a value rests on frame 32; one turn later, value 9 rests on frame 36.
  EXPECT_EQ(FrameOf(0), 32);

  TapDial(0);
  EXPECT_EQ(Lock->DialNums[0], 9);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_11"), 1u);
  TapDial(0);
  EXPECT_EQ(Lock->DialNums[0], 9) << "a tap within the step is ignored";
  TapDial(1);
  EXPECT_EQ(Lock->DialNums[1], 7) << "another dial turns meanwhile";
  StepSeconds(0.2);
  EXPECT_EQ(FrameOf(0), 36);

  TapDial(0);
  EXPECT_EQ(Lock->DialNums[0], 0);
  // The turn from 9 to 0 plays on from frame 36 towards 39, the last of the sheet, instead of
  // running back through the lower values. Only at the end of the step does the frame jump to 0.
  StepSeconds(0.13);
  EXPECT_GE(FrameOf(0), 38) << "the wrap runs to the end of the sheet";
  StepSeconds(0.05);
  EXPECT_EQ(FrameOf(0), 0) << "and the step's end shows frame 0";
  // Four taps were made and one was ignored, which leaves three sounds: two from dial 0 and one
  // from dial 1.
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_11"), 3u);
}

TEST_F(DialLockPuzzleTest, TheTapThatCompletesTheCodeOpensTheOfficeDoorAndTheDialsAreSaved) {
  // One turn short of the code: the last dial stands at 4 and the tap below takes it to 5.
  StoreInPuzzle(StoredDials("s21_dial", {6, 1, 3, 9, 2, 4}));
  Scene21* Lock = EnterOfficeLock();
  ASSERT_NE(Lock, nullptr);
  TapDial(5);
  // The door is already open in the store before any time passes; only the sound and the scene
  // change come later.
  EXPECT_EQ(Store().GetValueFromMain("2_OfficeDoor"), Variant("open"));
  EXPECT_TRUE(Lock->bPuzzleIsComplete);
  StepSeconds(0.13);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_03"), 0u);
  StepSeconds(0.05);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_03"), 1u) << "the unlock follows 0.15 s after the turn";
  TapDial(0);
  EXPECT_EQ(Lock->DialNums[0], 6) << "an open lock takes no taps";

  // 0.18 s have passed since the tap, so this stops at 2.13 s, still in the lock, and the next
  // step reaches 2.23 s, after the return to the corridor.
  StepSeconds(1.95);
  EXPECT_EQ(CurrentSceneNum(), 21);
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), OfficeCorridor);
  // The sixth dial was stored as 4, so reading 5 proves that the turn was written. The first dial
  // shows that the ignored tap left no trace.
  EXPECT_EQ(PuzzleValueOnDisk("s21_dial6"), Variant(5));
  EXPECT_EQ(PuzzleValueOnDisk("s21_dial1"), Variant(6));
}

TEST_F(DialLockPuzzleTest, OfficeDialsStoredAtTheCodeOpenTheDoorSilentlyOnEntry) {
  StoreInPuzzle(StoredDials("s21_dial", {6, 1, 3, 9, 2, 5}));
  Scene21* Lock = EnterOfficeLock();
  ASSERT_NE(Lock, nullptr);
  EXPECT_TRUE(Lock->bPuzzleIsComplete);
  EXPECT_EQ(Store().GetValueFromMain("2_OfficeDoor"), Variant("open"));
  // Only 0.71 s are stepped here for a return 2.2 s after entry, so about 1.5 s of the wait have
  // already run by the time the Enter helper returns.
  StepSeconds(0.71);
  EXPECT_EQ(CurrentSceneNum(), OfficeCorridor) << "2.2 s after entry";
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_03"), 0u);
}

TEST_F(DialLockPuzzleTest, TheShedLocksHintSolveShowsTheCodeAndLeadsToTheShedFront) {
  StoreInMain({{"Act", 3}, {"3_DispenserSeen", "yes"}});
  Scene136* Lock = EnterShedLock();
  ASSERT_NE(Lock, nullptr);
  Icons().TapOnHint("");
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  ASSERT_TRUE(Hints.bSolveOnEnd);
  // Calls the hint's solve directly, with no time stepped since the hint was opened. The assertion
  // before it makes sure that this hint is one that ends in a solve.
  Hints.CallSolvedPuzzleOnSceneReference();

  EXPECT_EQ(Lock->DialNums, (std::vector<int>{3, 2, 4, 0, 1}));
  EXPECT_EQ(ShedTurnSounds(), 0u) << "the dials jump without turning";
  EXPECT_EQ(Store().GetValueFromMain("3_Shed"), Variant("open"));
  EXPECT_EQ(Lock->BackSceneNum, ShedFront);
  StepSeconds(0.12);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 1u);
  EXPECT_EQ(CountPlays("sfx_door_squeak_05"), 0u);
  // Together with the 0.12 s above this makes 2.42 s, just past the 2.4 s the lock waits before it
  // leaves. The door sound belongs to leaving, which is why it was still at zero before this step.
  StepSeconds(2.3);
  EXPECT_EQ(CurrentSceneNum(), ShedFront);
  EXPECT_EQ(CountPlays("sfx_door_squeak_05"), 1u);
  EXPECT_EQ(CountPlays("sfx_latch_unlock_02"), 1u);
  EXPECT_EQ(PuzzleValueOnDisk("s136_dial1"), Variant(3));
}

TEST_F(DialLockPuzzleTest, TheShedLocksLastTurnOpensItAndAnOpenShedReturnsToItsFront) {
  // Only the fourth dial is off the code {3, 2, 4, 0, 1}. The shed's dials run from 0 to 7, so a
  // single turn from 7 completes it.
  StoreInPuzzle(StoredDials("s136_dial", {3, 2, 4, 7, 1}));
  Scene136* Lock = EnterShedLock();
  ASSERT_NE(Lock, nullptr);
  TapDial(3);
  EXPECT_EQ(Lock->DialNums[3], 0) << "7 wraps to 0";
  EXPECT_EQ(ShedTurnSounds(), 1u);
  EXPECT_TRUE(Lock->bPuzzleIsComplete);
  StepSeconds(2.45);
  EXPECT_EQ(CurrentSceneNum(), ShedFront) << "2.4 s after the solve";
  StopLevel();

  // Entered again once open: back to the front after 2.5 s, with the door sounds.
  Lock = EnterShedLock();
  ASSERT_NE(Lock, nullptr);
  EXPECT_TRUE(Lock->bPuzzleIsComplete);
  // Entry has used up about 1.5 s, so this is roughly 2.45 s into the visit and the next step
  // roughly 2.55 s, on either side of the 2.5 s wait.
  StepSeconds(0.95);
  EXPECT_EQ(CurrentSceneNum(), 136);
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), ShedFront);
  // The count runs on across StopLevel: one creak from the first visit and one from this one.
  EXPECT_EQ(CountPlays("sfx_door_squeak_05"), 2u) << "the door creaks on every leave of the open shed";
}

TEST_F(DialLockPuzzleTest, StoredDialValuesThatNoDialShowsGiveTheStartingValues) {
  struct Case {
    const char* What;
    Variant Value;
    bool bIsUsable;
  };
  // Each value goes into the fourth dial while the other five hold a usable 1, so the outcome
  // depends on this value alone. The last case sets a null value to stand for the missing key.
  const Case Cases[] = {
      {"the last value", Variant(9), true},
      {"past the last value", Variant(10), false},
      {"negative", Variant(-1), false},
      {"a real number", Variant(3.0), false},
      {"a text", Variant("3"), false},
      {"a missing key reads as 0", Variant(), true},
  };
  for (const Case& Each : Cases) {
    SaveDictionary Stored;
    for (const auto& [Key, Value] : StoredDials("s21_dial", {1, 1, 1, 1, 1, 1})) Stored.Set(Key, Value);
    Stored.Set("s21_dial4", Each.Value);
    const SavedPuzzleValues Read = DialLockPuzzleScene::ReadDialValues(Scene21::Settings(), Stored);
    EXPECT_EQ(Read.IsStartingLayout(), !Each.bIsUsable) << Each.What;
    if (Each.bIsUsable) {
      // Besides the null case, the only usable value in the table is 9, hence the fixed number.
      EXPECT_EQ(Read.Values[3], Each.Value.IsNull() ? 0 : 9) << Each.What;
    } else {
      // One bad value discards the whole set: the five usable 1s are dropped too, and every dial
      // gets its starting value.
      EXPECT_EQ(Read.Values, Scene21::Settings().StartValues) << Each.What;
    }
  }
  SaveDictionary Shed;
  // The other shed dials are missing and read as 0, which is usable, so only the 8 can cause the
  // rejection.
  Shed.Set("s136_dial2", 8);
  EXPECT_TRUE(DialLockPuzzleScene::ReadDialValues(Scene136::Settings(), Shed).IsStartingLayout())
      << "the shed's dials end at 7";

  StoreInPuzzle({{"s21_dial2", Variant(12)}});
  Scene21* Lock = EnterOfficeLock();
  ASSERT_NE(Lock, nullptr);
  EXPECT_EQ(Lock->DialNums, Scene21::Settings().StartValues);
  EXPECT_EQ(CountLog("s21_dial2"), 1u) << LogText();
}

TEST_F(DialLockPuzzleTest, ADialWithoutItsSheetStaysLocked) {
  Scene21* Lock = EnterOfficeLock();
  ASSERT_NE(Lock, nullptr);
  // "spritesheet3" belongs to the dial with index 2, whose starting value is 1.
  ASSERT_TRUE(Lock->RemoveComponentByName("spritesheet3"));
  StepFrames(1);
  TapDial(2);
  EXPECT_TRUE(LogContains("ERROR: SpriteSheet == null for Dial_2"));
  EXPECT_TRUE(Lock->LockDials[2]);
  EXPECT_EQ(Lock->DialNums[2], 1) << "the value stays";
  // Longer than a whole turn, so a lock held only for the length of a turn would have ended by
  // now.
  StepSeconds(0.3);
  TapDial(2);
  EXPECT_EQ(CountLog("SpriteSheet == null"), 1u) << "the locked dial takes no further taps";
}

}  // namespace
}  // namespace puzzle_tests
