// A store whose file cannot be written (a full disk, a folder that cannot be made) keeps its
// progress in memory and is written again on its own, at the process's end and across levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/ProcessEnd.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Manager/InventoryManager.h"
#include "SaveTestFixture.h"

using platform::Variant;

namespace {

namespace fs = std::filesystem;

constexpr const char* MainFile = "MainInventory.save";
constexpr double FrameDelta = 1.0 / 60.0;

class InventoryWriteFailureTest : public SaveFilesTest {
 protected:
  void SetUp() override {
    SaveFilesTest::SetUp();
    // The registered levels are cleared through a static call and so are not tied to this
    // fixture's Tree; clearing them on both sides keeps one test's levels out of another.
    platform::SceneTree::ClearLevelsForTests();
  }
  void TearDown() override {
    platform::SceneTree::ClearLevelsForTests();
    SaveFilesTest::TearDown();
  }

  InventoryManager* AddManager() { return Tree.GetRoot()->MakeChild<InventoryManager>(); }
  void StepSeconds(double Seconds) { Loop.StepSeconds(Seconds, FrameDelta); }
  static size_t LinesStartingWith(std::string_view Start) {
    const auto& Lines = platform::Log::Captured();
    return std::count_if(Lines.begin(), Lines.end(), [&](const std::string& Line) { return Line.starts_with(Start); });
  }

  platform::SceneTree Tree;
  platform::FrameLoop Loop{Tree};
};

TEST_F(InventoryWriteFailureTest, AFailingStoreIsTriedEverySecondAndReportedOncePerStreak) {
  // A file stands where the data folder goes, so the first start can write nothing.
  const fs::path Blocker = Outside / "blocked";
  Root = Blocker / "user";
  // The root moves before the manager is added, since the manager already tries to write its
  // stores when it starts.
  platform::UserData::SetRootForTests(Root.string());
  std::ofstream{Blocker};
  InventoryManager& Manager = *AddManager();
  Manager.SetValueInMain("Scene", 2);
  for (const char* File : {"MainInventory", "PuzzleInventory", "ConfigInventory"}) {
    EXPECT_TRUE(Logged("ERROR: Could not write " + std::string(File) + ".save: Not a directory (SaveToDisk)"));
  }
  StepSeconds(3.0);  // three more tries, the last one now
  // Tries at 1, 2 and 3 seconds follow the first failure, yet the count stays at 3, one line per
  // store.
  EXPECT_EQ(LinesStartingWith("ERROR: Could not write"), 3u);
  EXPECT_TRUE(Manager.IsProcessing());

  StepSeconds(0.5);
  fs::remove(Blocker);
  fs::create_directories(Root);
  platform::Log::ClearCaptured();
  // The last try was 0.5 s ago, so this reaches 0.99 s, just short of the next one; the 0.02 s
  // after it reach 1.01 s and bring it on.
  StepSeconds(0.49);
  EXPECT_FALSE(FileExists(MainFile)) << "tried again within the second";
  StepSeconds(0.02);
  for (const char* File : {"MainInventory", "PuzzleInventory", "ConfigInventory"}) {
    EXPECT_TRUE(Logged("Wrote " + std::string(File) + ".save after all (SaveToDisk)"));
  }
  EXPECT_EQ(ReadSave(MainFile), std::optional(Manager.GetMainInventory()));
  EXPECT_EQ(Manager.GetValueFromMain("Scene"), Variant(2));
  EXPECT_FALSE(Manager.IsProcessing()) << "no cost per frame once everything is written";

  // The next failure starts a streak of its own.
  fs::remove_all(Blocker);
  std::ofstream{Blocker};
  platform::Log::ClearCaptured();
  Manager.SetValueInMain("Scene", 3);
  StepSeconds(2.0);
  // The write made by the change and the tries at 1 and 2 seconds fail, but one line appears; the
  // exact match also shows that the two unchanged stores are left alone.
  EXPECT_EQ(platform::Log::Captured(),
            std::vector<std::string>{"ERROR: Could not write MainInventory.save: Not a directory (SaveToDisk)"});
}

TEST_F(InventoryWriteFailureTest, OnlyAStoreWhoseWriteFailedIsTriedAgain) {
  InventoryManager& Manager = *AddManager();
  platform::UserData::FailNextAtomicRenameForTests();
  // This write uses up the one forced failure. Autosave goes off only afterwards, so the puzzle
  // change below is kept in memory without a write.
  Manager.SetValueInMain("Scene", 2);
  Manager.DisableAutosave();
  Manager.SetValueInPuzzle("s94_slide", 4);  // outdated by a batch, not by a failure
  StepSeconds(1.0);
  EXPECT_EQ(ReadSave(MainFile)->Get("Scene"), Variant(2));
  // The puzzle file keeps its starting value 1, so the retry writes the failed store alone rather
  // than everything that differs from the disk.
  EXPECT_EQ(ReadSave("PuzzleInventory.save")->Get("s94_slide"), Variant(1));
  EXPECT_FALSE(Manager.IsProcessing());
}

TEST_F(InventoryWriteFailureTest, TheProcessEndWritesWhatIsStillUnwritten) {
  InventoryManager& Manager = *AddManager();
  platform::UserData::FailNextAtomicRenameForTests();
  Manager.SetValueInMain("Scene", 2);
  // The starting value 1 on disk proves that the write failed. No frame is stepped after this, so
  // the 2 has to come from the listeners and not from a timed retry.
  ASSERT_EQ(ReadSave(MainFile)->Get("Scene"), Variant(1));
  platform::ProcessEnd::RunListeners();
  EXPECT_EQ(ReadSave(MainFile)->Get("Scene"), Variant(2));
}

TEST_F(InventoryWriteFailureTest, AStoreStillUnwrittenWhenItsLevelGoesIsWrittenByTheNextLevel) {
  platform::SceneTree::RegisterLevel("Test/Saving", [] {
    auto Level = std::make_unique<platform::Node>();
    Level->MakeChild<InventoryManager>();
    return Level;
  });
  // Looks the manager up anew on each call, because a level change replaces it; index 0 holds as
  // the level has a single child.
  const auto LevelManager = [this] { return static_cast<InventoryManager*>(Tree.GetLevel()->GetChild(0)); };
  ASSERT_TRUE(Tree.SetLevelNow("Test/Saving"));
  platform::UserData::FailNextAtomicRenameForTests();
  LevelManager()->SetValueInMain("Scene", 2);
  LevelManager()->DisableAutosave();
  LevelManager()->SetValueInPuzzle("s94_slide", 4);  // a batch cut off by the level's end is lost

  ASSERT_TRUE(Tree.SetLevelNow("Test/Saving"));
  InventoryManager& Next = *LevelManager();
  // The file still says 1 below, so this 2 can only have been carried over in memory from the
  // manager of the old level.
  EXPECT_EQ(Next.GetValueFromMain("Scene"), Variant(2));
  EXPECT_EQ(Next.GetValueFromPuzzle("s94_slide"), Variant(1));
  EXPECT_EQ(ReadSave(MainFile)->Get("Scene"), Variant(1));
  platform::Log::ClearCaptured();
  StepSeconds(1.0);
  EXPECT_EQ(platform::Log::Captured(), std::vector<std::string>{"Wrote MainInventory.save after all (SaveToDisk)"});
  EXPECT_EQ(ReadSave(MainFile), std::optional(Next.GetMainInventory()));
}

}  // namespace
