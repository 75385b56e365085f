/*
 * Builds and tears down the isolated surroundings of a game test and turns simple gestures into
 * input events. SetUp points the process-wide services at a temporary folder, a fake clock and a
 * captured log before it creates the scene tree and the frame loop, and TearDown undoes this in
 * reverse. Gestures go through Send into the tree; Drag and Pinch also step a frame after each
 * move, while taps and clicks step none.
 */
#include "tests/Support/HeadlessTest.h"

#include <cstdlib>
#include <filesystem>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Translation.h"
#include "Platform/Core/UserData.h"
#include "Platform/Core/Window.h"

namespace testing_support {

using platform::InputEvent;
using platform::InputKind;
using platform::Vec2;

void HeadlessTest::SetUp() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ranger-test-XXXXXX").string();
  // mkdtemp replaces the X's in place, so the string must be writable and holds the real folder
  // name afterwards.
  ASSERT_NE(mkdtemp(pattern.data()), nullptr);
  DataRoot = pattern;
  platform::UserData::SetRootForTests(DataRoot);
  platform::Clock::UseFakeClock(true);
  platform::Log::SetEchoToStdout(false);
  platform::Log::SetCapture(true);
  platform::Log::ClearCaptured();
  platform::Window::SetBackend(nullptr);
  // Process-wide state starts afresh for every test.
  platform::SceneTree::ClearLevelsForTests();
  platform::Translation::ResetForTests();
  SceneTreeNode = std::make_unique<platform::SceneTree>();
  Frames = std::make_unique<platform::FrameLoop>(*SceneTreeNode);
}

void HeadlessTest::ReplaceTree() {
  // The frame loop was built on a reference to the tree, so it has to go before the tree does.
  Frames.reset();
  SceneTreeNode.reset();
  SceneTreeNode = std::make_unique<platform::SceneTree>();
  Frames = std::make_unique<platform::FrameLoop>(*SceneTreeNode);
}

void HeadlessTest::TearDown() {
  // The tree is destroyed while the user data root still points at the test folder, so anything
  // saved on the way out lands there.
  Frames.reset();
  SceneTreeNode.reset();
  platform::Log::SetCapture(false);
  platform::Log::SetEchoToStdout(true);
  platform::UserData::SetRootForTests("");
  std::error_code ignored;
  // The error code overload keeps a failed removal from throwing during teardown.
  std::filesystem::remove_all(DataRoot, ignored);
}

void HeadlessTest::Tap(Vec2 position, int finger) {
  Send(InputEvent::Touch(InputKind::TouchPress, position, finger));
  Send(InputEvent::Touch(InputKind::TouchRelease, position, finger));
}

void HeadlessTest::Click(Vec2 position) {
  Send(InputEvent::Mouse(InputKind::MousePress, position));
  Send(InputEvent::Mouse(InputKind::MouseRelease, position));
}

void HeadlessTest::Drag(Vec2 from, Vec2 to, int moves, int finger) {
  Send(InputEvent::Touch(InputKind::TouchPress, from, finger));
  Vec2 previous = from;
  for (int i = 1; i <= moves; ++i) {
    // Positions are computed from the start, so no rounding adds up: 4 moves from x 0 to 100 visit
    // 25, 50, 75 and 100, each with a motion of 25.
    const Vec2 next = from + (to - from) * (static_cast<double>(i) / moves);
    Send(InputEvent::Touch(InputKind::TouchDrag, next, finger, next - previous));
    previous = next;
    StepFrames(1);
  }
  Send(InputEvent::Touch(InputKind::TouchRelease, to, finger));
}

void HeadlessTest::Pinch(Vec2 center, double startGap, double endGap, int moves) {
  const Vec2 half{startGap / 2.0, 0.0};
  Vec2 a = center - half, b = center + half;
  Send(InputEvent::Touch(InputKind::TouchPress, a, 0));
  Send(InputEvent::Touch(InputKind::TouchPress, b, 1));
  for (int i = 1; i <= moves; ++i) {
    // The gap grows or shrinks evenly: from 100 to 200 in 4 moves it is 125, 150, 175 and 200, and
    // each finger moves 12.5 per step, finger 0 on the left.
    const double gap = startGap + (endGap - startGap) * (static_cast<double>(i) / moves);
    const Vec2 na = center - Vec2{gap / 2.0, 0.0}, nb = center + Vec2{gap / 2.0, 0.0};
    Send(InputEvent::Touch(InputKind::TouchDrag, na, 0, na - a));
    Send(InputEvent::Touch(InputKind::TouchDrag, nb, 1, nb - b));
    a = na;
    b = nb;
    StepFrames(1);
  }
  Send(InputEvent::Touch(InputKind::TouchRelease, a, 0));
  Send(InputEvent::Touch(InputKind::TouchRelease, b, 1));
}

void HeadlessTest::Press(Vec2 position, int finger) { Send(InputEvent::Touch(InputKind::TouchPress, position, finger)); }

// Passes no motion along, unlike Drag, which sends the step since the previous position.
void HeadlessTest::Move(Vec2 position, int finger) { Send(InputEvent::Touch(InputKind::TouchDrag, position, finger)); }

void HeadlessTest::Release(Vec2 position, int finger) {
  Send(InputEvent::Touch(InputKind::TouchRelease, position, finger));
}

bool HeadlessTest::LogContains(const std::string& fragment) const {
  return platform::Log::ContainsCaptured(fragment);
}

std::string HeadlessTest::LogText() const {
  std::string text;
  for (const auto& line : platform::Log::Captured()) text += line + "\n";
  return text;
}

}  // namespace testing_support
