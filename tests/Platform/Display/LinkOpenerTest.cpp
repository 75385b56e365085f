#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "Platform/Core/Log.h"
#include "Platform/Display/Window/System.h"
#include "tests/Support/HeadlessTest.h"
#include "tests/Support/ScopedEnv.h"

namespace display_tests {
namespace {

namespace fs = std::filesystem;
using platform::System;

constexpr const char* Link = "https://example.org/ranger/more-games?developer=Example%20Studio";

// The desktop's opener is looked for on the PATH, which each test points at a folder of its own
// holding the opener it needs (or none).
class LinkOpenerTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    Bin = fs::path(DataFolder()) / "bin";
    fs::create_directories(Bin);
    Path.emplace("PATH", Bin.c_str());
  }
  void TearDown() override {
    Path.reset();
    HeadlessTest::TearDown();
  }

  // A shell script for the opener; the test's PATH holds nothing else, so it brings its own.
  void WriteOpener(const std::string& Body, fs::perms Permissions = fs::perms::owner_all) const {
    const fs::path File = Bin / "xdg-open";
    std::ofstream(File) << "#!/bin/sh\nPATH=/usr/bin:/bin\n" << Body << "\n";
    fs::permissions(File, Permissions);
  }
  // The opener is a process of its own, so the test waits for it in real time, ten seconds at
  // most, hearing the ended openers as the event pump does.
  static void WaitUntil(const std::function<bool()>& Condition) {
    const auto Deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!Condition() && std::chrono::steady_clock::now() < Deadline) {
      System::ReportEndedLinkOpeners();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  static std::string ReadFile(const fs::path& File) {
    std::ifstream In(File);
    return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
  }
  size_t FailureLines() const {
    std::istringstream Lines(LogText());
    size_t Count = 0;
    for (std::string Line; std::getline(Lines, Line);) {
      Count += Line.find(std::string("Can't open the link ") + Link + ": ") != std::string::npos;
    }
    return Count;
  }
  fs::path Bin;

 private:
  std::optional<testing_support::ScopedEnv> Path;
};

// Each way the opener can fail is one line naming the link and the reason; a success says nothing.
TEST_F(LinkOpenerTest, EachFailureOfTheOpenerIsOneLineNamingTheLink) {
  struct Case {
    const char* What;
    const char* Opener;  // null: none on the PATH
    fs::perms Permissions;
    bool bStarts;
    const char* Reason;  // null: no line
  };
  const Case Cases[] = {
      {"missing", nullptr, fs::perms::owner_all, false, "no program xdg-open"},
      {"not startable", "exit 0", fs::perms::owner_read | fs::perms::owner_write, false, "xdg-open did not start"},
      {"failing", "exit 3", fs::perms::owner_all, true, "xdg-open failed with status 3"},
      {"killed", "kill -9 $$", fs::perms::owner_all, true, "xdg-open was ended by signal 9"},
      {"succeeding", "touch \"$0.ran\"; exit 0", fs::perms::owner_all, true, nullptr},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.What);
    platform::Log::ClearCaptured();
    fs::remove(Bin / "xdg-open");
    if (Each.Opener != nullptr) WriteOpener(Each.Opener, Each.Permissions);
    EXPECT_EQ(System::OpenUrl(Link), Each.bStarts);
    if (Each.Reason != nullptr) {
      WaitUntil([&] { return LogContains(Each.Reason); });
    } else {
      // Its end follows its mark at once; a little longer is given to a line that must not come.
      WaitUntil([&] { return fs::exists(Bin / "xdg-open.ran"); });
      const auto Until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
      WaitUntil([&] { return std::chrono::steady_clock::now() > Until; });
    }
    EXPECT_EQ(FailureLines(), Each.Reason != nullptr ? 1u : 0u) << LogText();
  }
}

// The game goes on while the opener runs, and the link reaches it whole, as one argument that no
// shell has read, without what the game's loader preloads.
TEST_F(LinkOpenerTest, TheOpenerGetsTheLinkAsItsOneArgumentAndIsNotWaitedFor) {
  const testing_support::ScopedEnv Preload("LD_PRELOAD", "");
  const fs::path Heard = Bin / "heard";
  const fs::path Go = Bin / "go";
  // It waits for the test's word, five seconds at most.
  WriteOpener("printf '%s|%s|%s' \"$#\" \"$1\" \"${LD_PRELOAD+preloaded}\" > '" + Heard.string() + "'\n" +
              "i=0; while [ ! -e '" + Go.string() + "' ] && [ $i -lt 500 ]; do sleep 0.01; i=$((i+1)); done\nexit 4");
  const std::string Tricky = "https://example.org/s?a=1&b=$(id);c=`id`|d'e\"f";
  const auto Before = std::chrono::steady_clock::now();
  ASSERT_TRUE(System::OpenUrl(Tricky));
  System::ReportEndedLinkOpeners();
  EXPECT_LT(std::chrono::steady_clock::now() - Before, std::chrono::seconds(2)) << "the opener was waited for";
  EXPECT_FALSE(LogContains("Can't open the link")) << LogText();
  WaitUntil([&] { return !ReadFile(Heard).empty(); });
  EXPECT_EQ(ReadFile(Heard), "1|" + Tricky + "|");

  std::ofstream(Go) << "";
  WaitUntil([&] { return LogContains("status 4"); });
  EXPECT_TRUE(LogContains("ERROR: Can't open the link " + Tricky + ": xdg-open failed with status 4")) << LogText();
}

}  // namespace
}  // namespace display_tests
