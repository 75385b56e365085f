/*
 * Checks the picture measurements of NewcomerCheck on small images painted in memory, so each
 * expected share or colour can be worked out by hand. Filled makes an opaque ground, Paint lays
 * rectangles on it, and Frame builds outlines out of four Paint calls.
 */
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

// Right and Bottom are exclusive, and the box is not clamped, so it must lie within the picture.
void Paint(platform::Image& Picture, const ScreenBox& Box, Colour Fill) {
  for (int Y = Box.Top; Y < Box.Bottom; ++Y) {
    for (int X = Box.Left; X < Box.Right; ++X) std::copy(Fill.begin(), Fill.end(), Picture.PixelAt(X, Y));
  }
}

TEST(ScreenPicturesTest, APlaceholdersFillIsItsMostCommonColourAndIsFoundWithinTheTolerance) {
  platform::Image Picture = Filled(10, 10, {60, 90, 140});
  // Covers 30 of the 100 pixels, which leaves the ground colour the majority with 70.
  Paint(Picture, {0, 0, 10, 3}, {250, 250, 250});
  EXPECT_EQ(MostCommonFill(Picture), (Fill{{60, 90, 140}, 255}));

  platform::Image Shot = Filled(10, 10, {0, 0, 0});
  // The left half is off by 6 in red and in green: within a tolerance of 10, but not of 5.
  Paint(Shot, {0, 0, 5, 10}, {66, 84, 140});
  EXPECT_DOUBLE_EQ(ShareOfColour(Shot, {60, 90, 140}, 10, WholeOf(Shot)), 0.5);
  EXPECT_DOUBLE_EQ(ShareOfColour(Shot, {60, 90, 140}, 5, WholeOf(Shot)), 0.0);
  EXPECT_DOUBLE_EQ(ShareOfColour(Shot, {60, 90, 140}, 10, {0, 0, 5, 5}), 1.0);
}

// A see-through placeholder over a ground shows neither its own fill nor the ground's.
TEST(ScreenPicturesTest, StackedFillsShowEachLaidOverTheOnesBeneathByItsAlpha) {
  const Fill Ground{{60, 90, 140}, 255}, Layer{{200, 40, 40}, 128}, Veil{{0, 0, 0}, 51};
  EXPECT_EQ(StackedColour({Ground}), (Colour{60, 90, 140}));
  // An alpha of 128 is about 0.502, so red is 200 * 0.502 + 60 * 0.498, about 130. The veil's 51
  // is exactly 0.2 and leaves 0.8 of that, 104.
  EXPECT_EQ(StackedColour({Ground, Layer}), (Colour{130, 65, 90}));
  EXPECT_EQ(StackedColour({Ground, Layer, Veil}), (Colour{104, 52, 72}));
  EXPECT_EQ(StackedColour({Layer}), (Colour{100, 20, 20})) << "over black";
  EXPECT_EQ(StackedColour({}), (Colour{0, 0, 0}));
}

TEST(ScreenPicturesTest, TheChangedShareCountsOnlyTheBoxAndShotsOfOtherSizesDifferWhole) {
  const platform::Image Before = Filled(10, 10, {60, 90, 140});
  platform::Image After = Before;
  // Two of ten columns change, and red moves by 140, far over the tolerance of 24.
  Paint(After, {0, 0, 2, 10}, {200, 90, 140});
  EXPECT_DOUBLE_EQ(ShareChanged(Before, After, 24, WholeOf(After)), 0.2);
  EXPECT_DOUBLE_EQ(ShareChanged(Before, After, 24, {2, 0, 10, 10}), 0.0);
  // Clamped, the box is the first column only, and all of its 10 pixels changed.
  EXPECT_DOUBLE_EQ(ShareChanged(Before, After, 24, {-5, -5, 1, 20}), 1.0) << "the box is clamped to the shot";
  EXPECT_DOUBLE_EQ(ShareChanged(Before, Filled(5, 5, {0, 0, 0}), 24, WholeOf(Before)), 1.0);
}

// The lines lie inside the box, so the box is the outer edge of the outline.
void Frame(platform::Image& Picture, const ScreenBox& Box, int Thickness, Colour Line) {
  Paint(Picture, {Box.Left, Box.Top, Box.Right, Box.Top + Thickness}, Line);
  Paint(Picture, {Box.Left, Box.Bottom - Thickness, Box.Right, Box.Bottom}, Line);
  Paint(Picture, {Box.Left, Box.Top, Box.Left + Thickness, Box.Bottom}, Line);
  Paint(Picture, {Box.Right - Thickness, Box.Top, Box.Right, Box.Bottom}, Line);
}

// Scene 1 as the window shows it: two exits, one with specks of dust on its line, one half under
// the inventory; a ring of a label's letter and a filled block of the colour are none.
TEST(ScreenPicturesTest, AnOutlineIsFoundByItsColourWhereAllFourOfItsSidesShow) {
  const Colour Exit{255, 214, 0}, Ground{66, 94, 137};
  platform::Image Shot = Filled(800, 450, Ground);
  // The line is off the searched colour by at most 6 per channel, within the tolerance of 16.
  Frame(Shot, {680, 67, 800, 383}, 4, {250, 210, 6});
  // Each speck cuts through the full thickness of 4 for a width of 2, so a side must be accepted
  // despite a small gap.
  Paint(Shot, {720, 67, 722, 71}, {20, 20, 20});
  Paint(Shot, {740, 379, 742, 383}, {20, 20, 20});
  Frame(Shot, {60, 200, 280, 315}, 4, Exit);
  // Hides the whole left side of the second outline, x 60 to 64, and parts of its top and bottom.
  Paint(Shot, {40, 180, 120, 340}, {90, 110, 120});
  // A closed ring, but only 18 pixels wide and high.
  Frame(Shot, {400, 100, 418, 118}, 4, Exit);
  Paint(Shot, {400, 300, 480, 360}, Exit);
  const std::vector<ScreenBox> Found = OutlinesOfColour(Shot, Exit, 16);
  ASSERT_EQ(Found.size(), 1u);
  EXPECT_EQ(Found[0], (ScreenBox{680, 67, 800, 383}));
  EXPECT_TRUE(OutlinesOfColour(Shot, {0, 222, 255}, 16).empty()) << "another kind's colour";
}

}  // namespace
}  // namespace newcomer_tests
