/*
 * Tests the change from one level to another and what must stop with the old one, along with
 * timers, delays and the fake clock. Levels are registered by name with a function that builds
 * their root node. SetLevelNow switches at once, while ChangeLevel waits for the end of the frame,
 * so tests step frames before they look at the result. Callbacks raise counters, and stepping well
 * past their due time shows whether anything still fires.
 */
#include <gtest/gtest.h>

#include "Platform/Core/Clock.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Timer.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::Node;
using platform::Ref;
using platform::SceneTree;

class LevelTest : public testing_support::HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    SceneTree::RegisterLevel("Test/First", [] { return std::make_unique<Node>("first"); });
    SceneTree::RegisterLevel("Test/Second", [] { return std::make_unique<Node>("second"); });
  }
};

TEST_F(LevelTest, TheLevelIsTheRootNodeChild) {
  ASSERT_TRUE(Tree().SetLevelNow("Test/First"));
  ASSERT_NE(Tree().GetLevel(), nullptr);
  // The level's function named the node "first", so the tree must have renamed it.
  EXPECT_EQ(Tree().GetLevel()->GetName(), "RootNode");
  EXPECT_EQ(Tree().GetLevelName(), "Test/First");
}

TEST_F(LevelTest, ChangeReplacesTheTreeAtTheEndOfTheFrameAndEndsTimersTweensAndDelays) {
  ASSERT_TRUE(Tree().SetLevelNow("Test/First"));
  Node* oldLevel = Tree().GetLevel();
  // The reference turns false once the node is destroyed, so it can be tested when the plain
  // pointer no longer may be used.
  Ref<Node> oldRef(oldLevel);

  int fired = 0;
  auto* timer = oldLevel->MakeChild<platform::Timer>("Timer", 0.5);
  timer->SetOnTimeout([&] { ++fired; });
  timer->Start();
  Tree().Delay(&Root(), 0.5, [&] { ++fired; });  // owned by the process root: still dropped
  auto* holder = oldLevel->MakeChild<Node>("holder");
  platform::TweenSpec spec;
  spec.Target = holder;
  spec.Key = ":test";
  spec.To = 1.0;
  spec.Duration = 1.0;
  spec.Apply = [&](const platform::TweenValue&) { ++fired; };
  Tree().Tweens().Start(spec);

  ASSERT_TRUE(Tree().ChangeLevel("Test/Second"));
  EXPECT_TRUE(oldRef) << "the change waits for the end of the frame";
  StepFrames(1);
  // The old level still gets this last frame, in which the tween may apply a value. The count is
  // therefore a baseline and need not be zero.
  const int firedDuringLastOldFrame = fired;
  EXPECT_FALSE(oldRef);
  EXPECT_EQ(Tree().GetLevelName(), "Test/Second");
  EXPECT_EQ(Tree().GetLevel()->GetName(), "RootNode");
  EXPECT_EQ(Tree().Tweens().RunningCount(), 0u);

  // Two seconds outlast the timer and the delay of 0.5 s and the tween of 1 s.
  StepSeconds(2.0);
  EXPECT_EQ(fired, firedDuringLastOldFrame) << "nothing of the old level runs after the change";
}

TEST_F(LevelTest, UnknownLevelIsRefusedWithALogLine) {
  ASSERT_TRUE(Tree().SetLevelNow("Test/First"));
  EXPECT_FALSE(Tree().ChangeLevel("Test/Nowhere"));
  // A change takes effect at the end of a frame, so one is stepped to show that none was queued.
  StepFrames(1);
  EXPECT_EQ(Tree().GetLevelName(), "Test/First");
  EXPECT_TRUE(LogContains("ERROR: no level named Test/Nowhere"));
}

TEST_F(LevelTest, TimerOfAFreedOwnerNeverFires) {
  auto* owner = Root().MakeChild<Node>("owner");
  auto* timer = owner->MakeChild<platform::Timer>("Timer", 0.1);
  int fired = 0;
  timer->SetOnTimeout([&] { ++fired; });
  timer->Start();
  Tree().Delay(owner, 0.1, [&] { ++fired; });
  // Freed before the first step, the owner must take along both its child timer and the delay tied
  // to it.
  owner->QueueFree();
  StepSeconds(1.0);
  EXPECT_EQ(fired, 0);
}

TEST_F(LevelTest, TimerIsOneShotAndRestartable) {
  auto* timer = Root().MakeChild<platform::Timer>("Timer", 0.5);
  int fired = 0;
  timer->SetOnTimeout([&] { ++fired; });
  timer->Start();
  StepSeconds(0.4);
  timer->Start();  // restarts the countdown
  StepSeconds(0.4);
  // 0.8 s have passed since the first start but 0.4 since the second. The next step brings that to
  // 0.6, past the limit of 0.5.
  EXPECT_EQ(fired, 0);
  StepSeconds(0.2);
  EXPECT_EQ(fired, 1);
  StepSeconds(1.0);
  EXPECT_EQ(fired, 1) << "one-shot";
  timer->Start(0.1);
  timer->Stop();
  StepSeconds(1.0);
  EXPECT_EQ(fired, 1) << "a stopped timer does not fire";
}

TEST_F(LevelTest, DelayAddedByADelayWaitsForTheNextFrame) {
  int order = 0, inner = -1;
  Tree().Delay(&Root(), 0.0, [&] {
    order = 1;
    // Even with no waiting time the inner delay must not run in the same pass. It stores the frame
    // number in which it ran, and -1 means not yet.
    Tree().Delay(&Root(), 0.0, [&] { inner = static_cast<int>(Tree().GetFrameCount()); });
  });
  StepFrames(1);
  EXPECT_EQ(order, 1);
  EXPECT_EQ(inner, -1);
  StepFrames(1);
  EXPECT_EQ(inner, 2);
}

TEST_F(LevelTest, FakeClockFollowsSteppedFrames) {
  // Only the difference is checked, so the clock may start at any value.
  const double start = platform::Clock::Seconds();
  StepFrames(60);
  EXPECT_NEAR(platform::Clock::Seconds() - start, 1.0, 1e-9);
}

}  // namespace
