/*
 * Tests the log's three outputs: captured lines in memory, the echo to standard output and the log
 * file. The log's settings belong to the whole process, so the fixture turns capture on and echo
 * off, sends the files to a temporary user data folder, and reverses this afterwards. File tests
 * open a log, write lines and read the file back through a separate stream, which shows what has
 * really been written out. A failed opening must leave the other outputs working.
 */
#include "Platform/Core/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Core/UserData.h"

namespace {

namespace fs = std::filesystem;
using platform::Log;
using platform::UserData;

class LogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "ranger-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    Base = pattern;
    UserData::SetRootForTests(Base);
    Log::SetEchoToStdout(false);
    Log::SetCapture(true);
    Log::ClearCaptured();
  }
  void TearDown() override {
    // The file is closed before its folder is deleted, and a log left open by one test cannot
    // collect the next one's lines.
    Log::CloseFile();
    Log::SetCapture(false);
    Log::ClearCaptured();
    Log::SetEchoToStdout(true);
    UserData::SetRootForTests("");
    std::error_code ignored;
    fs::remove_all(Base, ignored);
  }

  static std::string FileText(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  std::string Base;
};

TEST_F(LogTest, CaptureKeepsLinesInOrderUntilCleared) {
  Log::Line("first");
  Log::Line("WARNING: second");
  EXPECT_EQ(Log::Captured(), (std::vector<std::string>{"first", "WARNING: second"}));
  // The search matches any part of a line, here a piece from the middle of the second.
  EXPECT_TRUE(Log::ContainsCaptured("ING: sec"));
  EXPECT_FALSE(Log::ContainsCaptured("third"));
  Log::ClearCaptured();
  EXPECT_TRUE(Log::Captured().empty());
  Log::SetCapture(false);
  Log::Line("not kept");
  EXPECT_TRUE(Log::Captured().empty());
}

TEST_F(LogTest, EchoWritesEachLineToStandardOutput) {
  Log::SetEchoToStdout(true);
  ::testing::internal::CaptureStdout();
  Log::Line("shown");
  // An empty line still counts as a line and prints just its line break, hence the two at the end
  // of the expected text.
  Log::Line("");
  Log::SetEchoToStdout(false);
  Log::Line("hidden");
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "shown\n\n");
}

TEST_F(LogTest, FileIsNamedFromTheStartTimeAndKeepsEveryLineAtOnce) {
  EXPECT_EQ(Log::CurrentFilePath(), "");
  // Written before a file is open, so it must not turn up in the file later.
  Log::Line("before the file");
  ASSERT_TRUE(Log::OpenFile());
  const std::string path = Log::CurrentFilePath();
  const std::string prefix = Base + "/logs/";
  // Searching backwards from position 0 can match only at the start, so this tests that the path
  // begins with the prefix.
  ASSERT_EQ(path.rfind(prefix, 0), 0u) << path;
  const std::string name = path.substr(prefix.size());
  EXPECT_TRUE(std::regex_match(name, std::regex(R"(ranger_\d{4}-\d{2}-\d{2}_\d{2}\.\d{2}\.\d{2}\.log)"))) << name;

  Log::Line("one");
  Log::Line("ERROR: two");
  // Read while the file is still open: nothing may wait in a buffer.
  EXPECT_EQ(FileText(path), "one\nERROR: two\n");

  Log::CloseFile();
  EXPECT_EQ(Log::CurrentFilePath(), "");
  Log::Line("after closing");
  EXPECT_EQ(FileText(path), "one\nERROR: two\n");
}

TEST_F(LogTest, RunsWithinOneSecondGetSeparateFiles) {
  ASSERT_TRUE(Log::OpenFile());
  const std::string first = Log::CurrentFilePath();
  Log::Line("first run");
  // Opening again without closing must switch to a new file, and the next line must go there
  // alone.
  ASSERT_TRUE(Log::OpenFile());
  const std::string second = Log::CurrentFilePath();
  Log::Line("second run");
  ASSERT_NE(first, second);
  EXPECT_EQ(FileText(first), "first run\n");
  EXPECT_EQ(FileText(second), "second run\n");
  // Within the same second the later name carries a counter.
  const std::string stem = first.substr(0, first.size() - 4);
  // The two openings may fall into different seconds, and then the names differ by time and need
  // no counter. The stem is the first path without its four-character ending.
  if (second.rfind(stem, 0) == 0) {
    EXPECT_EQ(second, stem + "_2.log");
  }
  // Both files must remain, so a second run does not replace the first one's log.
  EXPECT_EQ(UserData::List("logs").size(), 2u);
}

TEST_F(LogTest, OpenFileFailsCleanlyWhenTheLogFolderCannotBeMade) {
  // A file takes the folder's name, so the folder cannot be created.
  ASSERT_TRUE(UserData::WriteText("logs", "a file where the folder should be"));
  EXPECT_FALSE(Log::OpenFile());
  EXPECT_EQ(Log::CurrentFilePath(), "");
  // The failure must be reported exactly once, through the log itself, which still captures lines
  // without a file.
  ASSERT_EQ(Log::Captured().size(), 1u);
  EXPECT_EQ(Log::Captured()[0].rfind("ERROR: ", 0), 0u) << Log::Captured()[0];
  Log::Line("still logged");
  EXPECT_TRUE(Log::ContainsCaptured("still logged"));
}

}  // namespace
