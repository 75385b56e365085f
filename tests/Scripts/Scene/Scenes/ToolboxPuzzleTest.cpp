/*
 * Drives Scene99, a toolbox lock of eight digit dials, from entry to the scene that follows. The
 * tests seed the saves, often with a code that is one tap short, then tap dials or use the hint
 * and check digits, visible images, sounds, disk values and the current scene. Most enter through
 * Enter, but the test of the fade-in starts the level by hand so that it can tap early. Dial names
 * and save keys count from 1, DialNumbers and Code from 0.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/HintUI.h"
#include "Scripts/Scene/Scenes/Scene99.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int ToolboxRoom = 106;
constexpr int OpenToolbox = 107;

std::map<std::string, Variant> StoredDigits(const Scene99::Digits& Digits) {
  std::map<std::string, Variant> Values;
  for (size_t Dial = 0; Dial < Digits.size(); ++Dial) Values["s99_dial" + std::to_string(Dial + 1)] = Digits[Dial];
  return Values;
}

// The code with one dial a step short of it.
Scene99::Digits OneStepShort(int Dial) {
  Scene99::Digits Digits = Scene99::Code;
  // Adding 9 modulo 10 steps back by one without going negative: 5 becomes 4 and 0 becomes 9, so a
  // single tap on this dial completes the code.
  Digits[static_cast<size_t>(Dial - 1)] = (Digits[static_cast<size_t>(Dial - 1)] + 9) % 10;
  return Digits;
}

class ToolboxPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_switch_19", "sfx_puzzle_switch_20", "sfx_puzzle_unlock_01"});
  }

  Scene99* Enter() { return EnterPuzzle<Scene99>(99, {ToolboxRoom, OpenToolbox}); }
  void TapDial(int Dial) { Tap(CentreOfComponent("Scene99Dial_" + std::to_string(Dial))); }
  // A click may be either of the two sounds, so tests count their sum and do not depend on which
  // one was played.
  size_t Clicks() const { return CountPlays("sfx_puzzle_switch_19") + CountPlays("sfx_puzzle_switch_20"); }
  // The digit whose image is shown on the dial; -1 unless exactly one is.
  int ShownDigit(int Dial) const {
    int Shown = -1;
    for (int Digit = 0; Digit < 10; ++Digit) {
      const BaseComponent* Image =
          Current()->GetComponentByName("dial" + std::to_string(Dial) + "_" + std::to_string(Digit));
      // A missing image counts as hidden. A second visible digit gives -1 below, so a dial that
      // failed to hide its old digit is not mistaken for a correct one.
      if (Image == nullptr || Image->GetComponentAlpha() == 0.0) continue;
      if (Shown != -1) return -1;
      Shown = Digit;
    }
    return Shown;
  }
};

TEST_F(ToolboxPuzzleTest, TapsTurnEachDialOneStepAndNineWrapsToZero) {
  Scene99* Toolbox = Enter();
  ASSERT_NE(Toolbox, nullptr);
  EXPECT_EQ(Toolbox->DialNumbers, Scene99::StartDigits);
  // Dial 3 starts at 9, so a single tap is enough to reach the wrap to 0.
  EXPECT_EQ(ShownDigit(3), 9);
  TapDial(3);
  EXPECT_EQ(Toolbox->DialNumbers[2], 0);
  EXPECT_EQ(ShownDigit(3), 0);
  TapDial(8);
  TapDial(8);
  // Two taps take dial 8 from 5 to 7; with the one on dial 3 that makes the three clicks checked
  // below.
  EXPECT_EQ(Toolbox->DialNumbers[7], 7);
  EXPECT_EQ(ShownDigit(8), 7);
  EXPECT_EQ(Clicks(), 3u);
  EXPECT_FALSE(Toolbox->bPuzzleIsComplete);
}

TEST_F(ToolboxPuzzleTest, TapsDuringTheFadeInOrTheTransitionLockChangeNothing) {
  // These steps replace Enter so that the first tap comes 0.1 s after the level starts, and the
  // second about 1.6 s after it.
  RegisterLocation(ToolboxRoom);
  RegisterLocation(OpenToolbox);
  RegisterScene(99, [] { return std::make_unique<Scene99>(); });
  PrepareContinuedGame(99);
  StartInGameLevel();
  // The cast gives null when another scene is current, which the assertion below turns into a
  // clear failure.
  auto* Toolbox = dynamic_cast<Scene99*>(Current());
  ASSERT_NE(Toolbox, nullptr);
  StepSeconds(0.1);
  TapDial(1);
  EXPECT_EQ(Toolbox->DialNumbers[0], Scene99::StartDigits[0]);
  EXPECT_EQ(Clicks(), 0u);
  StepSeconds(1.5);
  TapDial(1);
  // Dial 1 starts at 4, so adding 1 needs no wrap here.
  EXPECT_EQ(Toolbox->DialNumbers[0], Scene99::StartDigits[0] + 1) << "open once the fade and the lock are over";
  Toolbox->LockSceneTransition();
  TapDial(1);
  EXPECT_EQ(Toolbox->DialNumbers[0], Scene99::StartDigits[0] + 1);
  // Still the single click of the accepted tap: a refused tap must be silent as well as without
  // effect.
  EXPECT_EQ(Clicks(), 1u);
}

TEST_F(ToolboxPuzzleTest, TheTapThatCompletesTheCodeUnlocksAndReturnsToTheOpenToolboxSavingTheDigits) {
  StoreInPuzzle(StoredDigits(OneStepShort(5)));
  Scene99* Toolbox = Enter();
  ASSERT_NE(Toolbox, nullptr);
  TapDial(5);
  EXPECT_TRUE(Toolbox->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("3_Toolbox"), Variant("open"));
  EXPECT_EQ(Toolbox->BackSceneNum, OpenToolbox);
  // The state and the save change with the tap, but the sound is delayed: none yet here, one after
  // 4 frames, which are about 0.067 s.
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 0u);
  StepFrames(4);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 1u) << "0.045 s after the tap";
  TapDial(1);
  EXPECT_EQ(Toolbox->DialNumbers, Scene99::Code) << "an open toolbox takes no taps";
  EXPECT_EQ(Clicks(), 1u);

  // Brackets the moment of the scene change: about 2.37 s after the tap the toolbox scene is still
  // current, and 0.1 s later it is not.
  StepSeconds(2.3);
  EXPECT_EQ(CurrentSceneNum(), 99);
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), OpenToolbox);
  for (int Dial = 1; Dial <= Scene99::NumDials; ++Dial) {
    EXPECT_EQ(PuzzleValueOnDisk("s99_dial" + std::to_string(Dial)),
              Variant(Scene99::Code[static_cast<size_t>(Dial - 1)]));
  }
}

TEST_F(ToolboxPuzzleTest, AnOpenToolboxShowsItsDigitsRefusesTapsAndReturnsSilently) {
  StoreInMain({{"3_Toolbox", "open"}});
  // The stored digits miss the code on purpose. The open flag alone makes the puzzle complete, the
  // dials show what was stored, and a tap on dial 2 would reach the code if it were accepted.
  StoreInPuzzle(StoredDigits(OneStepShort(2)));
  Scene99* Toolbox = Enter();
  ASSERT_NE(Toolbox, nullptr);
  EXPECT_TRUE(Toolbox->bPuzzleIsComplete);
  EXPECT_EQ(ShownDigit(2), OneStepShort(2)[1]);
  TapDial(2);
  EXPECT_EQ(Clicks(), 0u);
  // This is 0.95 s; the scene must leave by itself, without a tap and without the unlock sound.
  StepSeconds(2.4 - 1.5 + 0.05);
  EXPECT_EQ(CurrentSceneNum(), OpenToolbox);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 0u);
}

TEST_F(ToolboxPuzzleTest, LeavingByTheBackArrowOrTheHomeIconSavesAllEightDigits) {
  Scene99* Toolbox = Enter();
  ASSERT_NE(Toolbox, nullptr);
  TapDial(1);
  Icons().TapOnBackArrow("");
  // Checked before time is stepped, so the digits have to be written when the arrow is tapped and
  // not when the scene changes.
  EXPECT_EQ(PuzzleValueOnDisk("s99_dial1"), Variant(5));
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), ToolboxRoom);
  StopLevel();

  Toolbox = Enter();
  ASSERT_NE(Toolbox, nullptr);
  EXPECT_EQ(Toolbox->DialNumbers[0], 5) << "read back on entry";
  TapDial(4);
  Icons().TapOnHome("");
  EXPECT_EQ(PuzzleValueOnDisk("s99_dial4"), Variant(9));
  // Dial 1 was not touched on this visit; its 5 must survive the second save, which follows a tap
  // on dial 4 only.
  EXPECT_EQ(PuzzleValueOnDisk("s99_dial1"), Variant(5));
}

TEST_F(ToolboxPuzzleTest, TheHintsLastPageSolvesOnceEveryClueIsSeen) {
  StoreInMain(
      {{"Act", 3}, {"3_Clue1Seen", "yes"}, {"3_Clue2Seen", "yes"}, {"3_Clue3Seen", "yes"}, {"3_Clue4Seen", "no"}});
  Scene99* Toolbox = Enter();
  ASSERT_NE(Toolbox, nullptr);
  Icons().TapOnHint("");
  EXPECT_FALSE(Level().InGameUIManagerNode->HintUINode->bSolveOnEnd) << "a clue is still unseen: only a remark";
  StopLevel();

  // Only the fourth clue is stored anew; the act and the other three clues have to persist from
  // the first half of the test.
  StoreInMain({{"3_Clue4Seen", "yes"}});
  Toolbox = Enter();
  ASSERT_NE(Toolbox, nullptr);
  // The hint UI belongs to the level, so it is looked up after the second Enter and not carried
  // over from the stopped one.
  HintUI& Hints = *Level().InGameUIManagerNode->HintUINode;
  Icons().TapOnHint("");
  ASSERT_TRUE(Hints.bSolveOnEnd);
  Hints.CallSolvedPuzzleOnSceneReference();
  EXPECT_EQ(Toolbox->DialNumbers, Scene99::Code);
  EXPECT_EQ(ShownDigit(7), Scene99::Code[6]);
  EXPECT_EQ(ReadMainFromDisk("3_Toolbox"), Variant("open"));
  StepFrames(4);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 1u);
  // Unlike the grid of Scene54, a solved toolbox ignores a second solve, so the sound count stays
  // at 1.
  Toolbox->SolvePuzzle();
  StepFrames(4);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 1u) << "a second solve does nothing";
  StepSeconds(2.4);
  EXPECT_EQ(CurrentSceneNum(), OpenToolbox);
}

TEST_F(ToolboxPuzzleTest, StoredDigitsThatNoDialShowsGiveTheStartingDigits) {
  // Covers both sides of the range 0 to 9, a fraction, a text and a null. One bad entry discards
  // all eight stored digits, and a null is refused here too, where Scene54 reads it as 0.
  for (const Variant& Bad : {Variant(10), Variant(-1), Variant(2.5), Variant("3"), Variant()}) {
    std::map<std::string, Variant> Stored = StoredDigits(OneStepShort(1));
    Stored["s99_dial6"] = Bad;
    StoreInPuzzle(Stored);
    Scene99* Toolbox = Enter();
    ASSERT_NE(Toolbox, nullptr);
    EXPECT_EQ(Toolbox->DialNumbers, Scene99::StartDigits) << Bad.ToDisplayString();
    EXPECT_EQ(CountLog("s99_dial6"), 1u) << LogText();
    StopLevel();
    platform::Log::ClearCaptured();
  }
}

}  // namespace
}  // namespace puzzle_tests
