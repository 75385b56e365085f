#include "tools/NewcomerCheck/ScreenPictures.h"

#include <gtest/gtest.h>

namespace newcomer_tests {
namespace {

using namespace NewcomerCheck;

platform::Image Filled(int Width, int Height, Colour Fill) {
  platform::Image Picture(Width, Height);
  for (int Y = 0; Y < Height; ++Y) {
    for (int X = 0; X < Width; ++X) {
      uint8_t* Pixel = Picture.PixelAt(X, Y);
      Pixel[0] = Fill[0];
      Pixel[1] = Fill[1];
      Pixel[2] = Fill[2];
      Pixel[3] = 255;
    }
  }
  return Picture;
}

void Paint(platform::Image& Picture, const ScreenBox& Box, Colour Fill) {
  for (int Y = Box.Top; Y < Box.Bottom; ++Y) {
    for (int X = Box.Left; X < Box.Right; ++X) std::copy(Fill.begin(), Fill.end(), Picture.PixelAt(X, Y));
  }
}

TEST(ScreenPicturesTest, APlaceholdersFillIsItsMostCommonColourAndIsFoundWithinTheTolerance) {
  platform::Image Picture = Filled(10, 10, {60, 90, 140});
  Paint(Picture, {0, 0, 10, 3}, {250, 250, 250});
  EXPECT_EQ(MostCommonColour(Picture), (Colour{60, 90, 140}));

  platform::Image Shot = Filled(10, 10, {0, 0, 0});
  Paint(Shot, {0, 0, 5, 10}, {66, 84, 140});
  EXPECT_DOUBLE_EQ(ShareOfColour(Shot, {60, 90, 140}, 10, WholeOf(Shot)), 0.5);
  EXPECT_DOUBLE_EQ(ShareOfColour(Shot, {60, 90, 140}, 5, WholeOf(Shot)), 0.0);
  EXPECT_DOUBLE_EQ(ShareOfColour(Shot, {60, 90, 140}, 10, {0, 0, 5, 5}), 1.0);
}

TEST(ScreenPicturesTest, TheChangedShareCountsOnlyTheBoxAndShotsOfOtherSizesDifferWhole) {
  const platform::Image Before = Filled(10, 10, {60, 90, 140});
  platform::Image After = Before;
  Paint(After, {0, 0, 2, 10}, {200, 90, 140});
  EXPECT_DOUBLE_EQ(ShareChanged(Before, After, 24, WholeOf(After)), 0.2);
  EXPECT_DOUBLE_EQ(ShareChanged(Before, After, 24, {2, 0, 10, 10}), 0.0);
  EXPECT_DOUBLE_EQ(ShareChanged(Before, After, 24, {-5, -5, 1, 20}), 1.0) << "the box is clamped to the shot";
  EXPECT_DOUBLE_EQ(ShareChanged(Before, Filled(5, 5, {0, 0, 0}), 24, WholeOf(Before)), 1.0);
}

}  // namespace
}  // namespace newcomer_tests
