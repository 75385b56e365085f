/*
 * Pins down the decibel conversions and the limits the audio player puts on volume and pitch. The
 * first tests call the two conversion functions directly with ordinary, extreme and non-finite
 * input. The fixture tests set values on a player and compare both what it keeps and what the
 * recording backend was told, so a clamp applied on one side alone would show.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Platform/Audio/AudioPlayer.h"
#include "Platform/Audio/Decibels.h"
#include "tests/Platform/Audio/AudioTestSupport.h"

namespace {

using platform::DbToLinear;
using platform::LinearToDb;

constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// One row of a table: the input and the result it must give. The tests below use it for gains,
// decibels and pitch alike.
struct Conversion {
  double In;
  double Expected;
};

TEST(DecibelsTest, LinearToDbHasAFloorAndStaysFinite) {
  const Conversion cases[] = {
      {1.0, 0.0},
      {0.5, -6.0206},
      {2.0, 6.0206},
      {0.5 * 1.525, -2.3552},  // a sound at the default volume
      {1e-4, -80.0},           // exactly the floor
      {1e-5, -80.0},           // below the floor
      {0.0, -80.0},            // a volume slider at zero
      {-0.5, -80.0},
      {-Inf, -80.0},
      {NaN, -80.0},
      {1e10, 24.0},
      {Inf, 24.0},
  };
  // The range is -80 to 24 dB: a gain of 1e10 would be 200 dB and is cut to 24, while NaN counts
  // as silence.
  for (const Conversion& c : cases) {
    const double db = LinearToDb(c.In);
    EXPECT_TRUE(std::isfinite(db)) << c.In;
    EXPECT_NEAR(db, c.Expected, 1e-4) << c.In;
  }
}

TEST(DecibelsTest, DbToLinearIsSilentAtAndBelowTheFloor) {
  const Conversion cases[] = {
      {0.0, 1.0},
      {-6.0206, 0.5},
      {6.0206, 2.0},
      {-79.0, std::pow(10.0, -79.0 / 20.0)},
      {-80.0, 0.0},
      {-80.0001, 0.0},
      {-1000.0, 0.0},
      {-Inf, 0.0},
      {NaN, 0.0},
      {24.0, std::pow(10.0, 24.0 / 20.0)},
      {Inf, std::pow(10.0, 24.0 / 20.0)},
  };
  for (const Conversion& c : cases) {
    const double linear = DbToLinear(c.In);
    EXPECT_TRUE(std::isfinite(linear)) << c.In;
    EXPECT_NEAR(linear, c.Expected, 1e-4) << c.In;
  }
  // This gain is about 1e-4, as small as the tolerance above, so it is compared with zero
  // directly.
  EXPECT_GT(DbToLinear(-79.999), 0.0);
}

TEST(DecibelsTest, RoundTripsAboveTheFloor) {
  // Steps of 0.5 are exact in binary, so the loop really reaches the upper limit of 24.
  for (double db = -79.5; db <= 24.0; db += 0.5) EXPECT_NEAR(LinearToDb(DbToLinear(db)), db, 1e-9) << db;
}

using PlayerVolumeTest = audio_test::AudioTest;

// What the player keeps is what reaches the mixer: never -inf or NaN.
TEST_F(PlayerVolumeTest, PlayerVolumeIsClampedBeforeItReachesTheMixer) {
  platform::AudioPlayer player("SFXPlayer");
  const Conversion cases[] = {
      {-2.36, -2.36}, {-80.0, -80.0}, {-200.0, -80.0}, {-Inf, -80.0}, {NaN, -80.0}, {LinearToDb(0.0), -80.0},
      {30.0, 24.0},   {Inf, 24.0},
  };
  for (const Conversion& c : cases) {
    // With the list emptied, the single call expected below must come from this one SetVolumeDb.
    Recorder().ClearCalls();
    player.SetVolumeDb(c.In);
    EXPECT_DOUBLE_EQ(player.GetVolumeDb(), c.Expected) << c.In;
    ASSERT_EQ(Recorder().Calls().size(), 1u);
    EXPECT_DOUBLE_EQ(Recorder().Calls()[0].Value, c.Expected) << c.In;
  }
}

TEST_F(PlayerVolumeTest, PitchStaysInItsRange) {
  platform::AudioPlayer player("SFXPlayer");
  // Pitch runs from 0.01 to 4. NaN becomes the neutral 1.0 here, whereas a NaN volume falls to the
  // floor.
  const Conversion cases[] = {{0.75, 0.75}, {1.5, 1.5}, {0.0, 0.01}, {-1.0, 0.01}, {NaN, 1.0}, {Inf, 4.0}};
  for (const Conversion& c : cases) {
    player.SetPitchScale(c.In);
    EXPECT_DOUBLE_EQ(player.GetPitchScale(), c.Expected) << c.In;
    // The calls pile up across the cases, so the newest one is read.
    EXPECT_DOUBLE_EQ(Recorder().Calls().back().Value, c.Expected) << c.In;
  }
}

}  // namespace
