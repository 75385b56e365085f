/*
 * Checks the easing and interpolation arithmetic by itself, and whole tweens as the tree steps
 * them. TweenTest builds a spec whose callbacks store the latest value, the number of completions
 * and the last key in the fixture; a test starts it, steps frames and reads those fields. The
 * expected values rest on a frame lasting 1/60 of a second.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Platform/Core/Math.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Tween.h"
#include "tests/Support/HeadlessTest.h"

namespace {

using platform::TweenCurve;
using platform::TweenEase;
using platform::TweenEasing;
using platform::TweenValue;

struct EasingCase {
  TweenCurve Curve;
  TweenEase Ease;
  double T;
  double Expected;
};

TEST(TweenEasingTest, CurvesAndEasings) {
  // Sine easing at half time: Out gives sin(45 degrees), about 0.707, and In gives the rest up to
  // 1.
  const double s = std::sin(platform::Pi / 4.0);
  // InOut plays the In curve at half size, then its mirror image: Quad at 0.25 gives 0.5 * 0.5^2 =
  // 0.125, and at 0.75 gives 1 - 0.125 = 0.875. OutIn starts with the Out curve, so 0.25 gives 0.5
  // * 0.75 = 0.375. The last two rows lie outside 0 to 1 and are clamped; the bare formulas would
  // give 1 and 0 there.
  const EasingCase cases[] = {
      {TweenCurve::Linear, TweenEase::InOut, 0.3, 0.3},
      {TweenCurve::Quad, TweenEase::In, 0.5, 0.25},
      {TweenCurve::Quad, TweenEase::Out, 0.5, 0.75},
      {TweenCurve::Quad, TweenEase::InOut, 0.25, 0.125},
      {TweenCurve::Quad, TweenEase::InOut, 0.75, 0.875},
      {TweenCurve::Quad, TweenEase::OutIn, 0.25, 0.375},
      {TweenCurve::Sine, TweenEase::In, 0.5, 1.0 - s},
      {TweenCurve::Sine, TweenEase::Out, 0.5, s},
      {TweenCurve::Sine, TweenEase::InOut, 0.5, 0.5},
      {TweenCurve::Sine, TweenEase::OutIn, 1.0, 1.0},
      {TweenCurve::Quad, TweenEase::In, -1.0, 0.0},
      {TweenCurve::Quad, TweenEase::Out, 2.0, 1.0},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(TweenEasing(c.Curve, c.Ease, c.T), c.Expected, 1e-12)
        << static_cast<int>(c.Curve) << "/" << static_cast<int>(c.Ease) << " at " << c.T;
  }
}

class TweenTest : public testing_support::HeadlessTest {
 protected:
  // The callbacks write into the fixture through this, so they must not run after it is gone. No
  // curve is named, and the tests count on linear progress. std::get throws if the value is not a
  // double.
  platform::TweenSpec Spec(platform::Node* target, double from, double to, double duration) {
    return {.Target = target, .Key = ":rotation", .From = from, .To = to, .Duration = duration,
            .Apply = [this](const TweenValue& v) { Value = std::get<double>(v); },
            .Receiver = target,
            .OnComplete = [this](platform::Object*, const std::string& key) {
              ++Completions;
              LastKey = key;
            }};
  }
  double Value = 0.0;
  int Completions = 0;
  std::string LastKey;
};

TEST_F(TweenTest, StepsOncePerFrameAndCompletesExactlyOnceWithItsKey) {
  auto* target = Root().MakeChild<platform::Node>("target");
  Tree().Tweens().Start(Spec(target, 0.0, 1.0, 0.5));
  // 15 frames are 0.25 s, half of the duration.
  StepFrames(15);
  EXPECT_NEAR(Value, 0.5, 1e-9);
  EXPECT_EQ(Completions, 0);
  StepFrames(15);
  EXPECT_DOUBLE_EQ(Value, 1.0);
  EXPECT_EQ(Completions, 1);
  EXPECT_EQ(LastKey, ":rotation");
  // Keeps stepping well past the end, to show that a finished tween does not report again.
  StepFrames(30);
  EXPECT_EQ(Completions, 1);
}

TEST_F(TweenTest, RotationInterpolatesNumericallyWithoutWrapping) {
  auto* target = Root().MakeChild<platform::Node>("target");
  // The short way round would be 20 degrees forward and would stand at 352 after a tenth of the
  // time.
  Tree().Tweens().Start(Spec(target, platform::DegToRad(350), platform::DegToRad(10), 1.0));
  StepFrames(6);  // a tenth of the way: 350 - 34 = 316 degrees
  EXPECT_NEAR(platform::RadToDeg(Value), 316.0, 1e-6);
}

TEST_F(TweenTest, ZeroLengthCompletesAtTheNextStep) {
  auto* target = Root().MakeChild<platform::Node>("target");
  Tree().Tweens().Start(Spec(target, 0.0, 3.0, 0.0));
  // Start calls nothing back itself, even when there is nothing to wait for. Elapsed time over
  // duration would divide by zero here, so this length needs its own handling.
  EXPECT_EQ(Completions, 0);
  StepFrames(1);
  EXPECT_DOUBLE_EQ(Value, 3.0);
  EXPECT_EQ(Completions, 1);
}

TEST_F(TweenTest, StoppedTweenReportsNothing) {
  auto* target = Root().MakeChild<platform::Node>("target");
  platform::TweenHandle handle = Tree().Tweens().Start(Spec(target, 0.0, 1.0, 0.2));
  EXPECT_TRUE(handle.IsRunning());
  // Two frames are about 0.033 s of 0.2 s. Left running, the tween would reach 1.0 after 12
  // frames, well within the 30 stepped below.
  StepFrames(2);
  handle.Stop();
  EXPECT_FALSE(handle.IsRunning());
  StepFrames(30);
  EXPECT_EQ(Completions, 0);
  EXPECT_LT(Value, 1.0);
}

TEST_F(TweenTest, NeverTouchesAFreedTargetOrCallsAFreedReceiver) {
  auto* target = Root().MakeChild<platform::Node>("target");
  auto* receiver = Root().MakeChild<platform::Node>("receiver");
  auto spec = Spec(target, 0.0, 1.0, 0.1);
  spec.Receiver = receiver;
  Tree().Tweens().Start(spec);
  // The receiver goes at the end of the first frame, long before the tween completes after six.
  receiver->QueueFree();
  StepSeconds(0.2);
  EXPECT_DOUBLE_EQ(Value, 1.0) << "the target still lives, so the tween runs to its end";
  EXPECT_EQ(Completions, 0) << "but its freed receiver is not called";

  // A value outside 0 to 1, so that the result of the first tween cannot be mistaken for one from
  // the second.
  Value = -1.0;
  Tree().Tweens().Start(Spec(target, 0.0, 1.0, 0.1));
  target->QueueFree();
  StepFrames(1);  // the frame that frees the target still steps it
  // Whatever the last step wrote is taken as it is; any change after this would come from a tween
  // whose target is gone.
  const double valueAtFree = Value;
  StepSeconds(0.2);
  EXPECT_DOUBLE_EQ(Value, valueAtFree);
  EXPECT_EQ(Completions, 0);
  // The tween is removed from the running ones, not just skipped.
  EXPECT_EQ(Tree().Tweens().RunningCount(), 0u);
}

TEST_F(TweenTest, StopAllOfOneKeyLeavesTheOthers) {
  auto* target = Root().MakeChild<platform::Node>("target");
  Tree().Tweens().Start(Spec(target, 0.0, 1.0, 1.0));
  auto other = Spec(target, 0.0, 1.0, 1.0);
  other.Key = ":scale";
  Tree().Tweens().Start(other);
  // Target and key must both match, so another tween on the same target goes on.
  Tree().Tweens().StopAll(target, ":rotation");
  EXPECT_FALSE(Tree().Tweens().IsRunning(target, ":rotation"));
  EXPECT_TRUE(Tree().Tweens().IsRunning(target, ":scale"));
}

TEST_F(TweenTest, CompletionMayStartTheNextTween) {
  auto* target = Root().MakeChild<platform::Node>("target");
  auto spec = Spec(target, 0.0, 1.0, 0.1);
  // Replaces the callback from Spec and starts a tween while the tweens are being stepped. The
  // second one has Spec's own callback, which brings the count to 1 + 1 = 2.
  spec.OnComplete = [&](platform::Object*, const std::string&) {
    ++Completions;
    if (Completions == 1) Tree().Tweens().Start(Spec(target, 1.0, 0.0, 0.1));
  };
  Tree().Tweens().Start(spec);
  StepSeconds(0.5);
  EXPECT_EQ(Completions, 2);
  EXPECT_DOUBLE_EQ(Value, 0.0);
}

TEST(TweenLerpTest, ColorsAndVectorsInterpolateComponentWise) {
  // A quarter of the way from alpha 1 to 0 is 0.75, while the channels that are equal at both ends
  // stay put.
  const auto c = std::get<platform::Color>(platform::TweenLerp(platform::Color{1, 1, 1, 1}, platform::Color{1, 1, 1, 0}, 0.25));
  EXPECT_DOUBLE_EQ(c.a, 0.75);
  EXPECT_DOUBLE_EQ(c.r, 1.0);
  const auto v = std::get<platform::Vec2>(platform::TweenLerp(platform::Vec2{0, 10}, platform::Vec2{10, 0}, 0.5));
  EXPECT_EQ(v, (platform::Vec2{5, 5}));
}

}  // namespace
