/*
 * Checks that listeners for the end of the process run when called directly, when the frame loop
 * ends and after a quit signal. A caught signal only asks the loop to stop; a process that does
 * not react is ended after a grace period.
 */
#include "Platform/Core/ProcessEnd.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <memory>
#include <vector>

#include "Platform/Core/FrameLoop.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"

namespace {

using platform::FrameLoop;
using platform::Object;
using platform::ProcessEnd;
using platform::SceneTree;

TEST(ProcessEndTest, ListenersRunWhileTheirOwnerLivesAndAtTheLoopsEnd) {
  std::vector<int> ran;
  auto kept = std::make_unique<Object>();
  auto freed = std::make_unique<Object>();
  ProcessEnd::AddListener(kept.get(), [&] { ran.push_back(1); });
  ProcessEnd::AddListener(freed.get(), [&] { ran.push_back(2); });
  // Freeing the owner is all it takes to drop its listener.
  freed.reset();
  ProcessEnd::RunListeners();
  EXPECT_EQ(ran, std::vector<int>{1});

  // A closed window ends the real loop, whose end runs them.
  ran.clear();
  SceneTree tree;
  int frames = 0;
  // The listener of kept is still registered after its first run, so the end of the loop runs it
  // once more.
  FrameLoop(tree).Run([&] { if (++frames == 2) tree.Quit(); }, [] {});
  EXPECT_EQ(frames, 2);
  EXPECT_EQ(ran, std::vector<int>{1});
}

// Each case runs in a child process, as a signal's handlers belong to the whole process.
class QuitSignalTest : public ::testing::TestWithParam<int> {};

TEST_P(QuitSignalTest, EndsTheLoopWhichRunsTheListeners) {
  const int signal = GetParam();
  // The child exits with 0 only if the listener ran, the loop stopped in frame 3, where the signal
  // was raised, and QuitSignal() names that signal. _exit skips the destructors, so they have no
  // part in the result.
  EXPECT_EXIT(
      {
        platform::Log::SetEchoToStdout(false);
        ProcessEnd::CatchQuitSignals();
        Object owner;
        bool bWritten = false;
        ProcessEnd::AddListener(&owner, [&] { bWritten = true; });
        SceneTree tree;
        int frames = 0;
        FrameLoop(tree).Run([&] { if (++frames == 3) std::raise(signal); }, [] {});
        _exit(bWritten && frames == 3 && ProcessEnd::QuitSignal() == signal ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_P(QuitSignalTest, EndsAStuckProcessAfterTheGrace) {
  const int signal = GetParam();
  const auto start = std::chrono::steady_clock::now();
  // The process exits by itself with the shell's code for a signal, 143 for SIGTERM (15) and 130
  // for SIGINT (2), rather than being killed by it.
  EXPECT_EXIT(
      {
        ProcessEnd::CatchQuitSignals();
        std::raise(signal);
        for (;;) pause();  // a loop that never reads the flag
      },
      ::testing::ExitedWithCode(128 + signal), "");
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, std::chrono::microseconds(ProcessEnd::QuitSignalGraceMicroseconds));
  EXPECT_LT(took, std::chrono::seconds(1));
}

INSTANTIATE_TEST_SUITE_P(TermAndInt, QuitSignalTest, ::testing::Values(SIGTERM, SIGINT));

}  // namespace
