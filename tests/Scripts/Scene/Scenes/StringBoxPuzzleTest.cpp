/*
 * Tests the box in Scene56 that is locked by four digit wheels: how the wheels turn, which codes
 * open it, what is saved and restored, and what the hint icon offers. A test stores digits and
 * progress, enters the scene, taps wheels and compares DialNums, the sprite frame shown, the
 * sounds and the values on disk. The digit changes on the tap itself while the picture and the
 * click follow, so the two are checked at different times. Tests that enter more than once stop
 * the level in between.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Display/Nodes/ImageNode.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/Scene56.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int ArchiveShelf = 47;

std::map<std::string, Variant> StoredWheels(const std::vector<int>& Digits) {
  std::map<std::string, Variant> Stored;
  // Wheel 0 is stored under s56_dial1, as the keys count from 1.
  for (size_t Wheel = 0; Wheel < Digits.size(); ++Wheel) Stored["s56_dial" + std::to_string(Wheel + 1)] = Digits[Wheel];
  return Stored;
}

// The code with its last wheel one step short.
std::vector<int> OneStepShort(std::vector<int> Code) {
  // Adding 9 and keeping the last digit steps back by one without going negative: 3 becomes 2, and
  // 0 becomes 9, which one tap turns back to 0.
  Code[3] = (Code[3] + 9) % 10;
  return Code;
}

class StringBoxPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_switch_14", "sfx_latch_unlock_02"});
  }

  // Wheel sheets of 9 x 7 frames, so that the frame shown can be read.
  Scene56* Enter() {
    // The pictures have to be there before the scene loads. 36 x 28 pixels in 9 columns and 7 rows
    // gives frames of 4 x 4 pixels, numbered 0 to 62.
    for (int Wheel = 1; Wheel <= 4; ++Wheel) {
      AddPicture("Assets/SceneAssets/InGameScene/Scene56/scene56_dial" + std::to_string(Wheel) + "_sheet.png", 36, 28);
    }
    return EnterPuzzle<Scene56>(56, {ArchiveShelf});
  }
  // Wheels are numbered from 1 in their tap IDs.
  void TapWheel(int Wheel) { Tap(CentreOfComponent("Dial_" + std::to_string(Wheel))); }
  // Returns -1 when the wheel has no sprite or no image, which no real frame can match.
  int FrameOf(int Wheel) const {
    auto* Sheet = dynamic_cast<SpriteComponent*>(Current()->GetComponentByName("spritesheet" + std::to_string(Wheel)));
    return Sheet != nullptr && Sheet->BaseImage ? Sheet->BaseImage->GetFrame() : -1;
  }
};

TEST_F(StringBoxPuzzleTest, WheelsTurnOneStepPerTapEachBusyForItsTurnAndNineWrapsToZero) {
  Scene56* Box = Enter();
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(Box->DialNums, (std::vector<int>{8, 6, 1, 3}));
  // A digit's resting frame is six times the digit, so 8 rests on 48 and 9 on 54.
  EXPECT_EQ(FrameOf(1), 48);
  TapWheel(1);
  EXPECT_EQ(Box->DialNums[0], 9) << "the digit changes at once";
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_14"), 0u);
  TapWheel(1);
  EXPECT_EQ(Box->DialNums[0], 9) << "a second tap within 0.155 s is ignored";
  TapWheel(4);
  EXPECT_EQ(Box->DialNums[3], 4) << "another wheel turns meanwhile";
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_14"), 2u) << "each click 0.075 s after its tap";
  // Now 0.2 s after the tap, past the 0.155 s for which the wheel is busy, so it rests and takes
  // the next tap.
  StepSeconds(0.1);
  EXPECT_EQ(FrameOf(1), 54);
  TapWheel(1);
  EXPECT_EQ(Box->DialNums[0], 0);
  // 9_0 runs to the strip's last frame, 60, which shows 0; past it the sheet is blank.
  int LastFrameOfTurn = -1;
  for (int Frame = 0; Frame < 12; ++Frame) {
    StepFrames(1);
    EXPECT_LE(FrameOf(1), 60);
    // Frame 0 is skipped because the wheel goes there once the turn is over; what is kept is the
    // last frame of the turn itself.
    if (FrameOf(1) != 0) LastFrameOfTurn = FrameOf(1);
  }
  EXPECT_EQ(LastFrameOfTurn, 60);
  EXPECT_EQ(FrameOf(1), 0);
  for (int Tap = 0; Tap < 10; ++Tap) {
    TapWheel(2);
    // 0.17 s is just longer than one turn, so none of the ten taps is ignored.
    StepSeconds(0.17);
  }
  EXPECT_EQ(Box->DialNums[1], 6) << "ten taps come back round";
  EXPECT_FALSE(Box->bPuzzleIsComplete);
}

TEST_F(StringBoxPuzzleTest, EveryAcceptedCodeOpensTheBoxOnTheTapThatCompletesIt) {
  const DialLockSettings& Lock = Scene56::Settings();
  std::vector<std::vector<int>> Codes{Lock.Combination};
  Codes.insert(Codes.end(), Lock.OtherCombinations.begin(), Lock.OtherCombinations.end());
  // The main combination and five others.
  ASSERT_EQ(Codes.size(), 6u);
  for (const std::vector<int>& Code : Codes) {
    // The pass before this one opened the box, so it is closed again here.
    StoreInMain({{"1_StringBox", "closed"}});
    StoreInPuzzle(StoredWheels(OneStepShort(Code)));
    Scene56* Box = Enter();
    ASSERT_NE(Box, nullptr);
    TapWheel(4);
    EXPECT_TRUE(Box->bPuzzleIsComplete) << "before the turn has ended";
    EXPECT_EQ(ReadMainFromDisk("1_StringBox"), Variant("open"));
    StepSeconds(0.3);
    EXPECT_EQ(CountPlays("sfx_latch_unlock_02"), 1u);
    TapWheel(1);
    EXPECT_EQ(Box->DialNums, Code) << "an open box takes no taps";
    // Together with the 0.3 s above this makes 2.6 s since the solving tap, enough for the return.
    StepSeconds(2.3);
    EXPECT_EQ(CurrentSceneNum(), ArchiveShelf);
    EXPECT_EQ(PuzzleValueOnDisk("s56_dial4"), Variant(Code[3]));
    StopLevel();
    // CountPlays adds up over the whole test, so the record is emptied to let the next code expect
    // one sound again.
    dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend()).ClearCalls();
  }
}

TEST_F(StringBoxPuzzleTest, DigitsSurviveEveryExitAndAnOpenBoxReturnsSilently) {
  Scene56* Box = Enter();
  ASSERT_NE(Box, nullptr);
  TapWheel(3);
  Icons().TapOnHome("");
  EXPECT_EQ(PuzzleValueOnDisk("s56_dial3"), Variant(2));
  EXPECT_EQ(PuzzleValueOnDisk("s56_dial1"), Variant(8));
  StopLevel();

  StoreInMain({{"1_StringBox", "open"}});
  Box = Enter();
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(Box->DialNums, (std::vector<int>{8, 6, 2, 3}));
  // Completion comes from the stored state of the box; the digits are simply shown as they were
  // left.
  EXPECT_TRUE(Box->bPuzzleIsComplete);
  TapWheel(1);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_14"), 0u);
  // The box returns 2.5 s after entry, and entering has already used 1.5 s of that.
  StepSeconds(2.5 - 1.5 + 0.05);
  EXPECT_EQ(CurrentSceneNum(), ArchiveShelf);
  EXPECT_EQ(CountPlays("sfx_latch_unlock_02"), 0u);
}

TEST_F(StringBoxPuzzleTest, UnusableStoredDigitsGiveTheStartingDigitsAndMissingOnesReadAsZero) {
  for (const Variant& Bad : {Variant(10), Variant(-3), Variant(1.5), Variant("7")}) {
    SaveDictionary Stored;
    for (const auto& [Key, Value] : StoredWheels({1, 2, 3, 4})) Stored.Set(Key, Value);
    // The other three digits are usable, so the result shows that one bad digit discards the full
    // set.
    Stored.Set("s56_dial2", Bad);
    const SavedPuzzleValues Read = DialLockPuzzleScene::ReadDialValues(Scene56::Settings(), Stored);
    EXPECT_EQ(Read.Values, (std::vector<int>{8, 6, 1, 3})) << Bad.ToDisplayString();
  }

  std::map<std::string, Variant> Stored = StoredWheels({1, 2, 3, 4});
  // Dial 2 is missing and dial 3 unusable: the unusable one decides, and the starting digits are
  // used.
  Stored["s56_dial2"] = Variant();
  Stored["s56_dial3"] = Variant("x");
  StoreInPuzzle(Stored);
  Scene56* Box = Enter();
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(Box->DialNums, (std::vector<int>{8, 6, 1, 3}));
  EXPECT_EQ(CountLog("s56_dial3"), 1u) << LogText();
  StopLevel();

  Stored["s56_dial3"] = 3;
  StoreInPuzzle(Stored);
  Box = Enter();
  ASSERT_NE(Box, nullptr);
  // With dial 3 repaired only the missing dial 2 is left, and it reads as 0 while the others are
  // kept.
  EXPECT_EQ(Box->DialNums, (std::vector<int>{1, 0, 3, 4}));
}

TEST_F(StringBoxPuzzleTest, TheHintWindowOnlyFollowsTheSolvedMapAndNeverSolves) {
  StoreInMain({{"Act", 1}, {"1_PowerOn", "yes"}, {"1_MapSolved", "no"}});
  Scene56* Box = Enter();
  ASSERT_NE(Box, nullptr);
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  Icons().TapOnHint("");
  EXPECT_FALSE(Hints.bHintsAreLoaded) << "only a remark before the map is solved";
  StopLevel();

  StoreInMain({{"1_MapSolved", "yes"}});
  Box = Enter();
  ASSERT_NE(Box, nullptr);
  Icons().TapOnHint("");
  // Fetched again from the level, since Hints refers to the window of the level that was stopped.
  EXPECT_TRUE(Level().InGameUIManagerNode->HintUINode->bHintsAreLoaded);
  EXPECT_FALSE(Level().InGameUIManagerNode->HintUINode->bSolveOnEnd);
  // Called directly to show that this scene does not let itself be solved that way: neither the
  // flag nor the file changes.
  Box->SolvePuzzle();
  EXPECT_FALSE(Box->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("1_StringBox"), Variant("closed"));
}

}  // namespace
}  // namespace puzzle_tests
