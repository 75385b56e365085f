#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "Platform/Core/Random.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Scene/InGameUI/FlashlightUI.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace ui_tests {
namespace {

constexpr double Eps = 1e-9;
// The quiet flicker and the flicker of a burst, from the drawn spreads and offsets.
constexpr double QuietLow = FlashlightUI::MinFlickerAlpha;
constexpr double QuietHigh = FlashlightUI::MaxFlickerAlpha * FlashlightUI::FlickerAlphaMult;
constexpr double BurstLow = FlashlightUI::MinFlickerAlpha + FlashlightUI::BurstOffset;
constexpr double BurstHigh = FlashlightUI::MaxFlickerAlpha * FlashlightUI::BurstMultiplier *
                                 FlashlightUI::FlickerAlphaMult + FlashlightUI::BurstOffset;

// Counts the shade's finished fades: each flicker step that is not cut short by another ends one.
class CountingFlashlight : public FlashlightUI {
 public:
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override {
    FlashlightUI::OnTweenComplete(Obj, Key);
    if (Obj == MultRect.Get() && Key == ":modulate") ++FinishedFades;
  }
  int FinishedFades = 0;
};

class FlashlightTest : public scene_tests::SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    AddPicture(FlashlightUI::ShadeImagePath);
    StartPlainLevel();
    Light = Level().MakeChild<CountingFlashlight>();
  }

  double ShadeAlpha() const { return Light->MultRect->GetComponentAlpha(); }

  struct Range {
    double Low = 1.0;
    double High = 0.0;
  };
  // The shade's lowest and highest alpha over the time, frame by frame.
  Range SampleShade(double Seconds) {
    Range Seen;
    const int Frames = static_cast<int>(Seconds / FrameDelta);
    for (int Frame = 0; Frame < Frames; ++Frame) {
      StepFrames(1);
      Seen.Low = std::min(Seen.Low, ShadeAlpha());
      Seen.High = std::max(Seen.High, ShadeAlpha());
    }
    return Seen;
  }

  // Steps frame by frame until the burst timer has run out (a burst has begun).
  void StepIntoBurst() {
    const double Wait = Light->FlashlightTimer->GetTimeLeft();
    StepSeconds(Wait - 0.1);
    while (Light->FlashlightMultiplier == 1.0) StepFrames(1);
  }

  // Flicker steps of one chain in the time: one each FlickerDelayTime, rounded up to frames.
  static int StepsIn(double Seconds) {
    return static_cast<int>(Seconds / (std::ceil(0.11 / FrameDelta) * FrameDelta));
  }

  CountingFlashlight* Light = nullptr;
};

TEST_F(FlashlightTest, TheFlickerStepsEvery011SecondsInTheQuietRangeAndASecondStartChangesNothing) {
  Light->StartFlickeringFlashlight();
  EXPECT_TRUE(Light->bIsFlickeringFlashlight);
  const double Wait = Light->FlashlightTimer->GetTimeLeft();
  EXPECT_GE(Wait, FlashlightUI::MinBurstWait);
  EXPECT_LE(Wait, FlashlightUI::MaxBurstWait);
  StepSeconds(0.12);  // the first fade rises from 0 into the range
  EXPECT_EQ(Light->FinishedFades, 1);

  const double TimerBefore = Light->FlashlightTimer->GetTimeLeft();
  Light->StartFlickeringFlashlight();
  Light->StartFlickeringFlashlight();
  EXPECT_DOUBLE_EQ(Light->FlashlightTimer->GetTimeLeft(), TimerBefore) << "the burst timer is not restarted";

  const Range Seen = SampleShade(5.0);
  EXPECT_GE(Seen.Low, QuietLow - Eps);
  EXPECT_LE(Seen.High, QuietHigh + Eps);
  EXPECT_GT(Seen.High - Seen.Low, 0.005) << "the shade flickers";
  const int Steps = Light->FinishedFades - 1;
  EXPECT_NEAR(Steps, StepsIn(5.0), 1) << "one chain of steps, each fade finishing before the next step";
  EXPECT_EQ(Light->FlashlightFlickerInt, 0);
}

TEST_F(FlashlightTest, AStopAndAQuickRestartLeaveExactlyOneChainOfSteps) {
  Light->StartFlickeringFlashlight();
  StepSeconds(0.05);
  Light->StopFlickeringFlashlight(false);
  Light->StartFlickeringFlashlight();
  const int Before = Light->FinishedFades;
  SampleShade(2.2);
  // A leftover chain would cut every fade of the new one short (and be cut by it).
  EXPECT_NEAR(Light->FinishedFades - Before, StepsIn(2.2), 1);
}

TEST_F(FlashlightTest, ABurstDarkensForFourToSevenStepsIsCountedAndWaitsTenToTwentyFiveSecondsAgain) {
  for (const uint64_t Seed : {1u, 2u, 3u, 4u}) {
    SCOPED_TRACE(Seed);
    platform::Random::SeedGlobal(Seed);
    Light->StopFlickeringFlashlight(false);
    Light->StartFlickeringFlashlight();
    StepIntoBurst();
    EXPECT_DOUBLE_EQ(Light->FlashlightMultiplier, FlashlightUI::BurstMultiplier);
    EXPECT_DOUBLE_EQ(Light->FlashLightOffset, FlashlightUI::BurstOffset);
    EXPECT_TRUE(Light->FlashlightTimer->IsStopped()) << "the next wait begins after the burst";

    // From the third step of the burst until its end the shade only moves between burst values.
    Range Dark;
    int Frames = 0;
    while (Light->FlashlightMultiplier != 1.0 && Frames < 120) {
      StepFrames(1);
      ++Frames;
      if (Frames < 14 || Frames > 26) continue;
      Dark.Low = std::min(Dark.Low, ShadeAlpha());
      Dark.High = std::max(Dark.High, ShadeAlpha());
    }
    EXPECT_GE(Dark.Low, BurstLow - Eps);
    EXPECT_LE(Dark.High, BurstHigh + Eps);
    // Four to seven steps of 0.11 s, counted in whole frames.
    EXPECT_GE(Frames, 26);
    EXPECT_LE(Frames, 48);
    EXPECT_DOUBLE_EQ(Light->FlashLightOffset, 0.0);
    EXPECT_EQ(Light->FlashlightFlickerInt, 1);
    const double Wait = Light->FlashlightTimer->GetTimeLeft();
    EXPECT_GE(Wait, FlashlightUI::MinBurstWait - FrameDelta);
    EXPECT_LE(Wait, FlashlightUI::MaxBurstWait);
    SampleShade(0.25);
    const Range Quiet = SampleShade(1.0);
    EXPECT_LE(Quiet.High, QuietHigh + Eps) << "back to the quiet flicker";
  }
}

TEST_F(FlashlightTest, AStopDuringABurstEndsTheFlickerForGood) {
  Light->StartFlickeringFlashlight();
  StepIntoBurst();
  StepSeconds(0.2);
  Light->StopFlickeringFlashlight();
  EXPECT_FALSE(Light->bIsFlickeringFlashlight);
  EXPECT_DOUBLE_EQ(Light->FlashlightMultiplier, 1.0);
  EXPECT_DOUBLE_EQ(Light->FlashLightOffset, 0.0);
  StepSeconds(FlashlightUI::FadeOutTime + 0.05);
  EXPECT_DOUBLE_EQ(ShadeAlpha(), 0.0);

  // Neither the burst's end nor a pending step brings anything back.
  const Range After = SampleShade(30.0);
  EXPECT_DOUBLE_EQ(After.High, 0.0);
  EXPECT_EQ(Light->FlashlightFlickerInt, 0);
  EXPECT_TRUE(Light->FlashlightTimer->IsStopped());
  EXPECT_DOUBLE_EQ(Light->FlashlightMultiplier, 1.0);

  Light->StartFlickeringFlashlight();
  EXPECT_TRUE(Light->bIsFlickeringFlashlight) << "a later start begins afresh";
  EXPECT_FALSE(Light->FlashlightTimer->IsStopped());
}

}  // namespace
}  // namespace ui_tests
