/*
 * Drives the shared puzzle base class through a minimal puzzle, from component numbering to entry,
 * completion and leaving. The fixture tests write save values first where they need them, enter
 * scene 30, act on it through calls and simulated time, then check the live scene and the values
 * on disk. Order matters: stored values must be written before the level starts, and the puzzle's
 * partial state reaches the disk only when the scene is left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

constexpr int FramePuzzleNum = 30;
constexpr int EntryRoom = 31;
constexpr int SolvedRoom = 32;

// The smallest puzzle on the frame: two stored values, solved on demand.
class FramePuzzle : public PuzzleScreenFrame {
 public:
  FramePuzzle() {
    SceneNum = FramePuzzleNum;
    BackSceneNum = EntryRoom;
    Completion.ProgressKey = "2_Mailbox";
    Completion.SolvedValue = "open";
    Completion.SolvedBackSceneNum = SolvedRoom;
    Completion.ReturnDelay = 2.2;
    Completion.SuccessSound = {"sfx_puzzle_unlock_01", 0.5, 1.0};
    Completion.SuccessSoundDelay = 0.1;
  }

  void SolvePuzzle() override {
    if (!bPuzzleIsComplete) CompletePuzzle();
  }
  // The counter lets a test prove that one leave saves once. Keys count from one: {4, 5} becomes
  // s30_value1 = 4 and s30_value2 = 5.
  void SavePuzzleState() override {
    ++SaveCount;
    SavePuzzleIntegers("s30_value", Values);
  }

  std::vector<int> Values;
  int SaveCount = 0;

 protected:
  void Ready() override {
    PuzzleScreenFrame::Ready();
    if (IsProgressKeySolved()) MarkSolvedOnEntry();
    Values = LoadPuzzleIntegers("s30_value", {1, 2}, 0, 5);
  }
};

class PuzzleScreenFrameTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_puzzle_unlock_01"});
  }
  FramePuzzle* Enter() { return EnterPuzzle<FramePuzzle>(FramePuzzleNum, {EntryRoom, SolvedRoom}); }
};

TEST(PuzzleScreenFrameNumbers, TheNumberOfAComponentIsTheWholeNumberAfterItsFirstUnderscore) {
  // -1 means no number. Digits before the first underscore are ignored, so Scene99Dial_8 gives 8,
  // while a sign, a trailing letter or a number too large for int gives -1.
  const std::vector<std::pair<const char*, int>> Cases{
      {"Piece_12", 12}, {"Button_3_pressed", 3}, {"Scene99Dial_8", 8},      {"button_0", 0},
      {"Piece", -1},    {"Piece_", -1},          {"Piece_x", -1},           {"Piece_-1", -1},
      {"Piece_1a", -1}, {"Piece__1", -1},        {"Piece_99999999999", -1},
  };
  for (const auto& [ID, Number] : Cases) EXPECT_EQ(PuzzleScreenFrame::GetComponentNumber(ID), Number) << ID;
}

TEST_F(PuzzleScreenFrameTest, CompletionRecordsAtOnceThenSoundsAndReturnsToTheSolvedRoomSavingOnTheWay) {
  FramePuzzle* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  EXPECT_TRUE(Puzzle->CanTakeInput());
  Puzzle->Values = {4, 5};
  Puzzle->CompletePuzzle();
  EXPECT_FALSE(Puzzle->CanTakeInput());
  EXPECT_EQ(ReadMainFromDisk("2_Mailbox"), Variant("open")) << "the progress key is saved at once";
  EXPECT_EQ(Puzzle->BackSceneNum, SolvedRoom);
  EXPECT_NE(PuzzleValueOnDisk("s30_value1"), Variant(4)) << "the partial state waits for the leave";
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 0u);
  StepSeconds(0.12);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 1u);
  // Brings the time to 2.12 s, just short of the 2.2 s return delay; the next 0.1 s crosses it.
  StepSeconds(2.0);
  EXPECT_EQ(CurrentSceneNum(), FramePuzzleNum);
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), SolvedRoom);
  EXPECT_EQ(PuzzleValueOnDisk("s30_value1"), Variant(4));
  EXPECT_EQ(PuzzleValueOnDisk("s30_value2"), Variant(5));
}

TEST_F(PuzzleScreenFrameTest, APuzzleSolvedBeforeEntryReturnsSilentlyAndTheHomeIconSavesItsState) {
  StoreInMain({{"2_Mailbox", "open"}});
  FramePuzzle* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  EXPECT_TRUE(Puzzle->bPuzzleIsComplete);
  EXPECT_EQ(Puzzle->BackSceneNum, SolvedRoom);
  // Entering already used 1.5 s, so this makes 2.3 s in all, just past the return delay.
  StepSeconds(2.3 - 1.5);
  EXPECT_EQ(CurrentSceneNum(), SolvedRoom);
  EXPECT_EQ(CountPlays("sfx_puzzle_unlock_01"), 0u);
  StopLevel();

  StoreInMain({{"2_Mailbox", "closed"}});
  Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  Puzzle->Values = {3, 0};
  Icons().TapOnHome("");
  EXPECT_EQ(Puzzle->SaveCount, 1);
  EXPECT_EQ(PuzzleValueOnDisk("s30_value1"), Variant(3));
  EXPECT_EQ(PuzzleValueOnDisk("s30_value2"), Variant(0));
}

TEST_F(PuzzleScreenFrameTest, AStoredValueOutOfRangeGivesTheStartingValuesWithOneLine) {
  // The 2 is usable and the second value is text. The puzzle still starts at {1, 2}, so one
  // rejected value replaces the whole set, not just itself.
  StoreInPuzzle({{"s30_value1", Variant(2)}, {"s30_value2", Variant("5")}});
  FramePuzzle* Puzzle = Enter();
  ASSERT_NE(Puzzle, nullptr);
  EXPECT_EQ(Puzzle->Values, (std::vector<int>{1, 2}));
  EXPECT_EQ(CountLog("s30_value2"), 1u) << LogText();
}

}  // namespace
}  // namespace puzzle_tests
