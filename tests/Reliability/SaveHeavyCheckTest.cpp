// The kill test is only worth its figures if its checker accepts every state a kill can leave
// and rejects every other. These tests stop the save-heavy player cleanly, cut one of its writes
// short the way a kill does, and damage its files in the ways the checker must notice.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <system_error>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/InventoryManager.h"
#include "tests/Reliability/SaveHeavyRun.h"
#include "tests/Reliability/SaveHeavySequence.h"
#include "tests/Support/ScopedEnv.h"

namespace {

namespace fs = std::filesystem;

class SaveHeavyCheckTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string Pattern = (fs::temp_directory_path() / "saveheavy-XXXXXX").string();
    ASSERT_NE(::mkdtemp(Pattern.data()), nullptr);
    Base = Pattern;
    platform::Log::SetEchoToStdout(false);
  }
  void TearDown() override {
    platform::Log::SetCapture(false);
    platform::Log::ClearCaptured();
    platform::Log::SetEchoToStdout(true);
    platform::UserData::SetRootForTests("");
    std::error_code Ignored;
    fs::remove_all(Base, Ignored);
  }

  std::string Folder(const std::string& Name) const { return (Base / Name / "data").string(); }
  std::string Progress(const std::string& Name) const { return (Base / Name / "progress").string(); }
  void Play(const std::string& Name, int64_t Calls) const {
    fs::create_directories(Base / Name);
    ASSERT_TRUE(SaveHeavy::Run(Folder(Name), Progress(Name), Calls));
  }
  SaveHeavy::CheckResult Check(const std::string& Name) const {
    return SaveHeavy::Check(Folder(Name), Progress(Name));
  }

  fs::path Base;
  testing_support::ScopedEnv Locale{"LC_ALL", "C"};
};

TEST_F(SaveHeavyCheckTest, EveryCleanStopPassesAndPlayingOnResumes) {
  const int Cycle = SaveHeavy::CallsPerCycle();
  for (const int Calls : {0, 1, 2, Cycle - 1, Cycle, Cycle + 1, 2 * Cycle + 7}) {
    const std::string Name = "stop" + std::to_string(Calls);
    Play(Name, Calls);
    const SaveHeavy::CheckResult Result = Check(Name);
    EXPECT_TRUE(Result.bPassed) << Calls << ": " << Result.Report;
  }
  Play("resumed", Cycle + 3);
  Play("resumed", Cycle);
  const SaveHeavy::CheckResult Result = Check("resumed");
  EXPECT_TRUE(Result.bPassed) << Result.Report;
  EXPECT_EQ(Result.Report.rfind("ok " + SaveHeavy::ToText({2, 1}) + " ", 0), 0u) << Result.Report;
}

// The three-store batch writes the main, the puzzle and the configuration file in turn; the
// main file's write stops after its temporary file, as when the game is killed there.
TEST_F(SaveHeavyCheckTest, AWriteCutShortBeforeItsRenameLeavesTheStateBeforeTheCall) {
  const SaveHeavy::Position Batch{0, 21};
  ASSERT_EQ(SaveHeavy::CallAt(Batch).Name, "three-store batch");
  Play("cut", Batch.Index);
  {
    platform::UserData::SetRootForTests(Folder("cut"));
    InventoryManager Manager;
    std::ofstream(Progress("cut"), std::ios::app) << SaveHeavy::ToText(Batch) << "\n";
    platform::UserData::FailNextAtomicRenameForTests();
    SaveHeavy::Play(SaveHeavy::CallAt(Batch), Manager);
  }
  SaveHeavy::CheckResult Result = Check("cut");
  EXPECT_TRUE(Result.bPassed) << Result.Report;
  // The start that checks sweeps the stray temporary the cut-short write left behind.
  EXPECT_NE(Result.Report.find(" main=before puzzle=after config=after temporaries=0"), std::string::npos)
      << Result.Report;

  Play("cut", 1);
  Result = Check("cut");
  EXPECT_TRUE(Result.bPassed) << Result.Report;
  EXPECT_NE(Result.Report.find(" main=after puzzle=after config=after "), std::string::npos) << Result.Report;
}

TEST_F(SaveHeavyCheckTest, TheCheckFailsOnAnyOtherState) {
  Play("stale", 30);
  const fs::path StaleMain = Base / "stale-main";
  fs::copy_file(fs::path(Folder("stale")) / "MainInventory.save", StaleMain);
  Play("stale", 10);
  ASSERT_TRUE(Check("stale").bPassed);

  struct Damage {
    const char* Label;
    std::function<void(const fs::path&)> Apply;
    const char* Expected;
  };
  const std::vector<Damage> Cases = {
      {"a main file from earlier calls", [&](const fs::path& Data) { fs::copy_file(StaleMain, Data / "MainInventory.save", fs::copy_options::overwrite_existing); },
       "MainInventory.save holds neither state"},
      {"a main file cut short", [](const fs::path& Data) { fs::resize_file(Data / "MainInventory.save", 1000); },
       "repair: WARNING: File is not a readable save"},
      {"a configuration file missing", [](const fs::path& Data) { fs::remove(Data / "ConfigInventory.save"); },
       "a save file is missing"},
      {"a file kept aside by a repair", [](const fs::path& Data) { std::ofstream(Data / "MainInventory.save.bad") << "x"; },
       "unexpected file MainInventory.save.bad"},
  };
  for (const Damage& Each : Cases) {
    const std::string Name = std::string("damaged-") + Each.Label;
    fs::create_directories(Base / Name);
    fs::copy(Base / "stale", Base / Name, fs::copy_options::recursive);
    Each.Apply(Folder(Name));
    const SaveHeavy::CheckResult Result = Check(Name);
    EXPECT_FALSE(Result.bPassed) << Each.Label;
    EXPECT_NE(Result.Report.find(Each.Expected), std::string::npos) << Each.Label << ": " << Result.Report;
  }
}

}  // namespace
