/*
 * Tests the user data folder on the real file system: plain and atomic writes, reading, listing,
 * renaming, and the refusal of paths that lead outside. Each test works below its own temporary
 * folder and captures the log, so that it can check what was reported. Most failures are provoked
 * with folders, files or a FIFO in the way, while a hook stops an atomic write just before its
 * rename. The root and the log settings belong to the whole process, so SetUp changes them and
 * TearDown resets them.
 */
#include "Platform/Core/UserData.h"

#include <gtest/gtest.h>

#include "tests/Support/FifoRelease.h"
#include "tests/Support/ScopedEnv.h"

#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::UserData;

// A private user data folder below a fresh temporary folder; the data folder itself does not
// exist yet, so every test also checks that it is created on demand.
class UserDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ranger-userdata-XXXXXX").string();
    // The X characters are replaced in place, so pattern names the new folder only after this
    // call.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Base = pattern;
    // The slash at the end is dropped: Root() answers the path without it.
    UserData::SetRootForTests(Base + "/data/");
    Log::SetEchoToStdout(false);
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override {
    Log::SetCapture(false);
    Log::ClearCaptured();
    Log::SetEchoToStdout(true);
    UserData::SetRootForTests("");
    std::error_code ignored;
    fs::remove_all(Base, ignored);
  }

  // A folder gets a slash after its name, so that one comparison covers names, kinds and the order
  // in which List gave them.
  static std::vector<std::string> Names(const std::vector<UserData::Entry>& entries) {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.Name + (entry.bIsFolder ? "/" : ""));
    return names;
  }

  std::string Base;
};

TEST_F(UserDataTest, WritesCreateTheFolderAndReadBackExactly) {
  EXPECT_EQ(UserData::Root(), Base + "/data");
  // Asking for the root does not create it; the first write does.
  EXPECT_FALSE(fs::exists(Base + "/data"));
  // The length is given because the bytes contain a NUL, at which a plain literal would end after
  // 6 of the 12. Line ends, the NUL and a byte that is not UTF-8 must all come back unchanged.
  const std::string bytes("line\r\n\0\xFF end", 12);
  ASSERT_TRUE(UserData::WriteText("a.txt", bytes));
  EXPECT_EQ(UserData::ReadText("a.txt"), bytes);
  EXPECT_EQ(UserData::FileSize("a.txt"), 12);
  EXPECT_TRUE(UserData::Exists("a.txt"));

  // Writes into a subfolder create it; atomic writes round-trip the same way.
  ASSERT_TRUE(UserData::WriteAtomic("saves/b.save", bytes));
  EXPECT_EQ(UserData::ReadText("saves/b.save"), bytes);
  ASSERT_TRUE(UserData::WriteText("a.txt", "short"));
  EXPECT_EQ(UserData::ReadText("a.txt"), "short");  // a plain write truncates
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(UserDataTest, EmptyFilesDifferFromMissingOnes) {
  ASSERT_TRUE(UserData::WriteText("plain.save", ""));
  ASSERT_TRUE(UserData::WriteAtomic("atomic.save", ""));
  for (const char* name : {"plain.save", "atomic.save"}) {
    EXPECT_TRUE(UserData::Exists(name));
    EXPECT_EQ(UserData::FileSize(name), 0);
    // An optional equals a string only when it holds one, so this tells an empty file from the
    // nullopt of a missing one.
    EXPECT_EQ(UserData::ReadText(name), std::string());
  }
  EXPECT_FALSE(UserData::Exists("missing.save"));
  EXPECT_EQ(UserData::FileSize("missing.save"), std::nullopt);
  EXPECT_EQ(UserData::ReadText("missing.save"), std::nullopt);
  // A folder is not a file: no size, no text.
  ASSERT_TRUE(UserData::MakeFolder("folder"));
  EXPECT_TRUE(UserData::Exists("folder"));
  EXPECT_EQ(UserData::FileSize("folder"), std::nullopt);
  EXPECT_EQ(UserData::ReadText("folder"), std::nullopt);
}

TEST_F(UserDataTest, AtomicWriteReplacesTheFileAndLeavesNothingElse) {
  ASSERT_TRUE(UserData::WriteAtomic("Main.save", "old"));
  ASSERT_TRUE(UserData::WriteAtomic("Main.save", "new contents"));
  EXPECT_EQ(UserData::ReadText("Main.save"), "new contents");
  // The new text goes through a temporary file beside the target, and no trace of it may remain
  // after success.
  EXPECT_EQ(Names(UserData::List("")), std::vector<std::string>{"Main.save"});
}

TEST_F(UserDataTest, InterruptedAtomicWriteKeepsTheOldFileWhole) {
  ASSERT_TRUE(UserData::WriteAtomic("Main.save", "old"));
  // The hook stops the next atomic write when its temporary is complete but not yet renamed, which
  // is the state a crash would leave.
  UserData::FailNextAtomicRenameForTests();
  EXPECT_FALSE(UserData::WriteAtomic("Main.save", "new"));
  EXPECT_EQ(UserData::ReadText("Main.save"), "old");

  // As after a crash, the temporary stays beside the file and does not disturb it.
  const auto names = Names(UserData::List(""));
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0], "Main.save");
  // Searching backwards from position 0 can match only at the start, so this checks the prefix and
  // leaves the rest of the name open.
  EXPECT_EQ(names[1].rfind("Main.save.tmp-", 0), 0u) << names[1];
  // The new contents are complete in the temporary, so the rename is the only step that makes them
  // visible under the real name.
  EXPECT_EQ(UserData::ReadText(names[1]), "new");

  // The hook acts once: the next write goes through, over the same stray temporary.
  ASSERT_TRUE(UserData::WriteAtomic("Main.save", "newer"));
  EXPECT_EQ(UserData::ReadText("Main.save"), "newer");

  // Interrupting the very first write leaves no file at all, not a partial one.
  UserData::FailNextAtomicRenameForTests();
  EXPECT_FALSE(UserData::WriteAtomic("Config.save", "first"));
  EXPECT_FALSE(UserData::Exists("Config.save"));

  // The next start sweeps the strays of one file, and only of that file.
  UserData::RemoveStaleTemporaries("Main.save");
  // The two are Main.save itself, which the sweep must not take for a temporary, and the stray
  // left by Config.save.
  EXPECT_EQ(Names(UserData::List("")).size(), 2u) << "Config.save's stray is another file's";
  UserData::RemoveStaleTemporaries("Config.save");
  EXPECT_EQ(Names(UserData::List("")), std::vector<std::string>{"Main.save"});
}

TEST_F(UserDataTest, FailedAtomicWriteRemovesItsTemporary) {
  // Unlike the simulated crash, a rename that fails leaves the program running, so the write can
  // still clear away its temporary.
  ASSERT_TRUE(UserData::MakeFolder("Main.save"));  // the rename over a folder fails
  EXPECT_FALSE(UserData::WriteAtomic("Main.save", "data"));
  EXPECT_EQ(Names(UserData::List("")), std::vector<std::string>{"Main.save/"});
}

TEST_F(UserDataTest, AFailedAtomicWriteSaysWhy) {
  // Prepare puts the obstacle in place, and Reason is the complete text expected, not a part of
  // it.
  struct Case {
    const char* Name;
    const char* Path;
    std::function<void()> Prepare;
    const char* Reason;
  };
  // The first three reasons are the system's own error texts, the last two come from the program.
  // An ASSERT that fails inside Prepare leaves only the lambda, and the loop goes on.
  const Case cases[] = {
      {"a folder where the file goes", "Main.save", [] { ASSERT_TRUE(UserData::MakeFolder("Main.save/inside")); },
       "Is a directory"},
      {"a file where its folder goes", "saves/Main.save", [] { ASSERT_TRUE(UserData::WriteText("saves", "")); },
       "Not a directory"},
      {"a file where the data folder goes", "Main.save",
       [this] {
         UserData::SetRootForTests(Base + "/blocked/data");
         std::ofstream(Base + "/blocked");
       },
       "Not a directory"},
      {"an interruption before the rename", "Main.save", [] { UserData::FailNextAtomicRenameForTests(); },
       "stopped before the rename"},
      {"a path outside the folder", "../Main.save", [] {}, "refused path"},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.Name);
    // One case moves the root elsewhere, so it is set again for each, and the folder is emptied so
    // that the obstacle of one case cannot cause the failure of the next.
    UserData::SetRootForTests(Base + "/data");
    fs::remove_all(Base);
    fs::create_directories(Base);
    each.Prepare();
    const UserData::WriteOutcome outcome = UserData::WriteAtomic(each.Path, "data");
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.FailureReason, each.Reason);
  }
  UserData::SetRootForTests(Base + "/data");
  // Success leaves the reason empty, so a reason is present only together with a failure.
  const UserData::WriteOutcome written = UserData::WriteAtomic("Main.save", "data");
  EXPECT_TRUE(written);
  EXPECT_EQ(written.FailureReason, "");
}

TEST_F(UserDataTest, OnlyRegularFilesAreReadAndNothingElseIsWaitedFor) {
  // Comes first because it also creates the data folder, which mkfifo and the symlink need.
  ASSERT_TRUE(UserData::MakeFolder("folder"));
  // A plain open for reading on a FIFO blocks until someone opens it for writing, and nobody does
  // here.
  ASSERT_EQ(mkfifo((Base + "/data/fifo").c_str(), 0644), 0);
  // What the link points to counts, not the link itself. /dev/zero never ends, so reading it to
  // the end would not return.
  fs::create_symlink("/dev/zero", Base + "/data/device");
  for (const char* name : {"fifo", "folder", "device"}) {
    SCOPED_TRACE(name);
    testing_support::FifoRelease release(Base + "/data/" + name);  // a reader stuck on the FIFO
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(UserData::ReadText(name), std::nullopt);
    // The answer alone is not enough: a read that waited and then gave up would also be nullopt.
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  }
}

TEST_F(UserDataTest, RefusesPathsThatCouldLeaveTheFolder) {
  // "a/.." is refused although it would stay inside, as a ".." component is not resolved but
  // rejected. In the name with a NUL, C functions would see only "a", a different path from the
  // one checked.
  const std::vector<std::string> refused = {
      "../x", "..", "a/../../x", "a/..", "/etc/passwd", "a\\b", "..\\x", std::string("a\0b", 3), "",
  };
  ASSERT_TRUE(UserData::WriteText("inside.txt", "kept"));
  for (const auto& path : refused) {
    SCOPED_TRACE(path);
    EXPECT_FALSE(UserData::IsSafeRelativePath(path));
    // Cleared after the check above, so that the count below covers only the ten calls that
    // follow.
    Log::ClearCaptured();
    EXPECT_FALSE(UserData::WriteText(path, "x"));
    EXPECT_FALSE(UserData::WriteAtomic(path, "x"));
    EXPECT_FALSE(UserData::Exists(path));
    EXPECT_EQ(UserData::FileSize(path), std::nullopt);
    EXPECT_EQ(UserData::ReadText(path), std::nullopt);
    EXPECT_EQ(UserData::AbsolutePath(path), std::nullopt);
    EXPECT_FALSE(UserData::Remove(path));
    EXPECT_FALSE(UserData::MakeFolder(path));
    // Rename has to check both of its paths, so the refused one is tried as the target and then as
    // the source. inside.txt must survive both.
    EXPECT_FALSE(UserData::Rename("inside.txt", path));
    EXPECT_FALSE(UserData::Rename(path, "inside.txt"));
    // One line per refused call, naming the operation.
    const auto& lines = Log::Captured();
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0].rfind("ERROR: ", 0), 0u);
    EXPECT_NE(lines[0].find("(WriteText)"), std::string::npos) << lines[0];
    // Index 8 is the ninth call, the first of the two renames.
    EXPECT_NE(lines[8].find("(Rename)"), std::string::npos) << lines[8];
  }
  EXPECT_EQ(UserData::ReadText("inside.txt"), "kept");
  EXPECT_FALSE(fs::exists(Base + "/x"));
  // No call left a file or folder behind, not even the temporary of an atomic write.
  EXPECT_EQ(Names(UserData::List("")), std::vector<std::string>{"inside.txt"});
  EXPECT_EQ(UserData::ReadText("/etc/passwd"), std::nullopt);

  // The NUL byte is shown escaped, so the log line stays whole.
  Log::ClearCaptured();
  // Only the log line matters here, so the answer is not looked at.
  UserData::Exists(std::string("a\0b", 3));
  EXPECT_TRUE(Log::ContainsCaptured("\"a\\x00b\" (Exists)")) << Log::Captured().at(0);
}

TEST_F(UserDataTest, AcceptsNamesThatOnlyLookLikeParentFolders) {
  // Two dots are refused only as a whole component of the path, not as part of a longer name. A
  // leading "./" is fine too.
  for (const char* path : {"a..b", "..a", "a..", "x/y.save", "./x", "logs/ranger.log"}) {
    EXPECT_TRUE(UserData::IsSafeRelativePath(path)) << path;
  }
  ASSERT_TRUE(UserData::WriteText("..a", "dots"));
  EXPECT_EQ(UserData::ReadText("..a"), "dots");
  EXPECT_TRUE(fs::exists(Base + "/data/..a"));
}

TEST_F(UserDataTest, ListsSortedAndTellsFilesFromFolders) {
  EXPECT_TRUE(UserData::List("").empty());  // the folder does not exist yet
  ASSERT_TRUE(UserData::MakeFolder("logs/old"));
  ASSERT_TRUE(UserData::WriteText("b.txt", "b"));
  // Needs a file system that tells upper from lower case; otherwise this would overwrite b.txt.
  ASSERT_TRUE(UserData::WriteText("B.txt", "B"));
  ASSERT_TRUE(UserData::WriteText("a.txt", "a"));
  ASSERT_TRUE(UserData::WriteText("logs/x.log", "x"));
  // Sorted by byte value, so the capital B comes before a. Folders are not grouped apart: logs is
  // last only because of its name.
  EXPECT_EQ(Names(UserData::List("")), (std::vector<std::string>{"B.txt", "a.txt", "b.txt", "logs/"}));
  EXPECT_EQ(Names(UserData::List("logs")), (std::vector<std::string>{"old/", "x.log"}));
  EXPECT_EQ(Names(UserData::List("logs/")), (std::vector<std::string>{"old/", "x.log"}));
  // A missing folder, a plain file and a refused path all give an empty list, so a caller cannot
  // tell them from an empty folder.
  EXPECT_TRUE(UserData::List("missing").empty());
  EXPECT_TRUE(UserData::List("a.txt").empty());
  EXPECT_TRUE(UserData::List("../").empty());

  EXPECT_TRUE(UserData::Remove("a.txt"));
  EXPECT_FALSE(UserData::Remove("a.txt"));
  EXPECT_FALSE(UserData::Remove("logs"));  // not empty
  // Renaming also moves a file into another folder.
  EXPECT_TRUE(UserData::Rename("b.txt", "logs/old/b.txt"));
  EXPECT_EQ(UserData::ReadText("logs/old/b.txt"), "b");
  EXPECT_FALSE(UserData::Exists("b.txt"));
  EXPECT_TRUE(UserData::MakeFolder("logs/old"));  // already there is fine
}

TEST_F(UserDataTest, AbsolutePathLiesInsideAndItsFolderExists) {
  // Creates the folders above the file but not the file, so that the path can go straight to code
  // that opens it for writing.
  const auto path = UserData::AbsolutePath("shots/Screenshot-1.png");
  ASSERT_TRUE(path.has_value());
  EXPECT_EQ(*path, Base + "/data/shots/Screenshot-1.png");
  EXPECT_TRUE(fs::is_directory(Base + "/data/shots"));
  EXPECT_FALSE(fs::exists(*path));
}

using testing_support::ScopedEnv;

TEST_F(UserDataTest, DefaultRootFollowsTheDataHomeRules) {
  // With no root set, Root() works it out from the environment. It must do so anew on each call,
  // since the variables change several times below.
  UserData::SetRootForTests("");
  // These folders need not exist, as Root() only puts the path together.
  ScopedEnv home("HOME", "/home/player");
  {
    // The slash at the end must not be doubled when the program's own folder name is added.
    ScopedEnv dataHome("XDG_DATA_HOME", "/srv/data/");
    EXPECT_EQ(UserData::Root(), "/srv/data/ranger");
  }
  // An empty value counts as unset, and a relative one is ignored, as it would depend on the
  // current folder. Both fall back to the folder below HOME.
  for (const char* ignored : {"", "relative/data"}) {
    ScopedEnv dataHome("XDG_DATA_HOME", ignored);
    EXPECT_EQ(UserData::Root(), "/home/player/.local/share/ranger") << ignored;
  }
  ScopedEnv dataHome("XDG_DATA_HOME", nullptr);
  EXPECT_EQ(UserData::Root(), "/home/player/.local/share/ranger");
}

}  // namespace
