/*
 * Checks how a point on the window becomes a stereo pan and a distance gain, first on
 * ComputePanGain alone, then through AudioPlayer2D. The state at play is the player's last point,
 * the window size held by AudioSystem and the calls noted by the recorder. A new point or a new
 * window size recomputes pan and gain, and one Pan call carries both to the backend. The player
 * tests expect values that hold for a window 1920 wide at the start.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Audio/AudioPlayer2D.h"
#include "Platform/Audio/AudioSystem.h"
#include "Platform/Audio/PanLaw.h"
#include "Platform/Core/Log.h"
#include "tests/Platform/Audio/AudioTestSupport.h"

namespace {

using platform::AudioCall;
using platform::AudioPlayer2D;
using platform::ComputePanGain;
using platform::Vec2;

struct PanCase {
  const char* Name;
  Vec2 Point;
  double Pan;
  double Gain;
};

TEST(PanLawTest, PansByTheOffsetFromTheCentreAndSoftensWithDistance) {
  const Vec2 window{1920.0, 1080.0};
  const double halfDiagonal = window.Length() / 2.0;
  // Pan is the horizontal offset over half the width, held to -1..1: for x = 384, (384 - 960) /
  // 960 = -0.6. Gain falls linearly with distance, 1 - 0.3 * distance / halfDiagonal, and bottoms
  // out at 0.7, so a point far outside the window gives the same result as a corner.
  const PanCase cases[] = {
      {"centre", {960, 540}, 0.0, 1.0},
      {"left edge", {0, 540}, -1.0, 1.0 - 0.3 * 960 / halfDiagonal},
      {"right edge", {1920, 540}, 1.0, 1.0 - 0.3 * 960 / halfDiagonal},
      {"a fifth across", {384, 540}, -0.6, 1.0 - 0.3 * 576 / halfDiagonal},
      {"right of centre", {1440, 540}, 0.5, 1.0 - 0.3 * 480 / halfDiagonal},
      {"straight above the centre", {960, 0}, 0.0, 1.0 - 0.3 * 540 / halfDiagonal},
      {"corner", {0, 0}, -1.0, 0.7},
      {"beyond the window", {-5000, 9000}, -1.0, 0.7},
  };
  for (const PanCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const platform::PanGain placed = ComputePanGain(c.Point, window);
    EXPECT_NEAR(placed.Pan, c.Pan, 1e-12);
    EXPECT_NEAR(placed.Gain, c.Gain, 1e-12);
  }
}

TEST(PanLawTest, DegenerateInputPlaysInTheCentre) {
  constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
  // A window without area leaves nothing to measure an offset against, and a NaN or infinite
  // coordinate would spread into the result, so these inputs must give exactly pan 0 and full
  // gain.
  const platform::PanGain cases[] = {
      ComputePanGain({100, 100}, {0, 0}),
      ComputePanGain({100, 100}, {1920, 0}),
      ComputePanGain({NaN, 100}, {1920, 1080}),
      ComputePanGain({100, std::numeric_limits<double>::infinity()}, {1920, 1080}),
  };
  for (const platform::PanGain& placed : cases) {
    EXPECT_EQ(placed.Pan, 0.0);
    EXPECT_EQ(placed.Gain, 1.0);
  }
}

using AudioPlayer2DTest = audio_test::AudioTest;

TEST_F(AudioPlayer2DTest, PlayerLeftOrRightOfTheCentreIsPannedThatWay) {
  AudioPlayer2D left("SFX2DPlayer"), right("SFX2DPlayer"), unplaced("SFX2DPlayer");
  left.SetPosition({0.2 * 1920, 540});
  right.SetPosition({0.9 * 1920, 200});
  EXPECT_NEAR(left.GetPan(), -0.6, 1e-12);
  EXPECT_NEAR(right.GetPan(), 0.8, 1e-12);
  EXPECT_LT(right.GetDistanceGain(), 1.0);
  EXPECT_EQ(unplaced.GetPan(), 0.0);

  const auto calls = Recorder().CallsOf(&left);
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().What, AudioCall::Kind::Pan);
  EXPECT_NEAR(calls.back().Value, -0.6, 1e-12);
  EXPECT_NEAR(calls.back().Gain, left.GetDistanceGain(), 1e-12);
}

TEST_F(AudioPlayer2DTest, WindowResizeRepansFromTheSamePoint) {
  AudioPlayer2D player("SFX2DPlayer"), unplaced("SFX2DPlayer");
  player.SetPosition({384, 540});
  platform::AudioSystem::SetWindowSize({768, 1080});  // the point is now in the centre
  EXPECT_NEAR(player.GetPan(), 0.0, 1e-12);
  EXPECT_NEAR(player.GetDistanceGain(), 1.0, 1e-12);
  EXPECT_NEAR(Recorder().CallsOf(&player).back().Value, 0.0, 1e-12);
  EXPECT_EQ(unplaced.GetPan(), 0.0);
  EXPECT_TRUE(Recorder().CallsOf(&unplaced).empty()) << "an unplaced player stays in the centre";

  // The game re-places it at the same relative point of the new window.
  player.SetPosition({0.2 * 768, 540});
  // 0.2 * 768 = 153.6, and (153.6 - 384) / 384 is -0.6 again, as in the wide window.
  EXPECT_NEAR(player.GetPan(), -0.6, 1e-12);

  // A size without area is refused with a logged error, and the previous size stays in force.
  platform::AudioSystem::SetWindowSize({0, 432});
  EXPECT_EQ(platform::AudioSystem::GetWindowSize(), Vec2(768, 1080));
  EXPECT_TRUE(platform::Log::ContainsCaptured("ERROR: AudioSystem::SetWindowSize needs a size with area"));
}

}  // namespace
