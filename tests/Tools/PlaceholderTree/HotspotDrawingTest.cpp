#include "tools/PlaceholderTree/HotspotDrawing.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tools/PlaceholderTree/PlaceholderPictures.h"

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;

bool IsColour(const platform::Image& Picture, int X, int Y, HotspotColour Colour) {
  const uint8_t* Pixel = Picture.PixelAt(X, Y);
  return Pixel[0] == Colour[0] && Pixel[1] == Colour[1] && Pixel[2] == Colour[2] && Pixel[3] == 255;
}

int CountColour(const platform::Image& Picture, HotspotColour Colour, int Left, int Top, int Right, int Bottom) {
  int Count = 0;
  for (int Y = Top; Y < Bottom; ++Y) {
    for (int X = Left; X < Right; ++X) Count += IsColour(Picture, X, Y, Colour) ? 1 : 0;
  }
  return Count;
}

// Scene 1 as the tour finds it: a ground of 1000 x 600 with its two exits and a remark area.
PictureOrder Scene1Ground() {
  PictureOrder Order{"Assets/SceneAssets/InGameScene/Scene1/scene1.png", PictureKind::Background, 1000, 600};
  Order.Cover = Opacity::Solid;
  Order.Hotspots = {
      {"Scene1To2", HotspotKind::Exit, {{0.08, 0.45}, {0.35, 0.45}, {0.35, 0.7}, {0.08, 0.7}}},
      {"Scene1To3", HotspotKind::Exit, {{0.85, 0.15}, {1.0, 0.15}, {1.0, 0.85}, {0.85, 0.85}}},
      {"Scene1Mess", HotspotKind::Other, {{0.0, 0.6}, {0.35, 0.6}, {0.35, 1.0}, {0.0, 1.0}}},
  };
  return Order;
}

class HotspotDrawingTest : public ::testing::Test {
 protected:
  LabelFont Font;
};

// Each area's line runs along the inside of its edge in its kind's colour, at the place the
// fractions give on the picture, and its ID is written within it in that colour.
TEST_F(HotspotDrawingTest, AGroundOutlinesEachAreaWhereItLiesAndWritesItsIDInside) {
  ASSERT_TRUE(Font.IsLoaded());
  const platform::Image Ground = DrawPicture(Scene1Ground(), Font);
  // Scene1To3: x 850 to 1000, y 90 to 510; its line is 3 pixels, then a dark pixel.
  for (const auto& [X, Y] : {std::pair{851, 300}, std::pair{998, 300}, std::pair{900, 91}, std::pair{900, 508}}) {
    EXPECT_TRUE(IsColour(Ground, X, Y, ExitColour)) << X << ", " << Y;
  }
  EXPECT_FALSE(IsColour(Ground, 848, 300, ExitColour)) << "not outside the area";
  EXPECT_FALSE(IsColour(Ground, 856, 300, ExitColour)) << "a thin line";
  EXPECT_GT(CountColour(Ground, ExitColour, 856, 96, 994, 504), 60) << "its ID in the exits' colour";
  EXPECT_GT(CountColour(Ground, OtherColour, 4, 364, 346, 596), 60) << "Scene1Mess's ID";
  EXPECT_TRUE(IsColour(Ground, 200, 597, OtherColour)) << "the remark area's line at the picture's foot";
}

// Scene1Mess's top crosses Scene1To2's left side, and their right sides run together: the
// exit's line stays whole.
TEST_F(HotspotDrawingTest, ExitsAreDrawnOverTheLinesOfOtherAreas) {
  const platform::Image Ground = DrawPicture(Scene1Ground(), Font);
  EXPECT_TRUE(IsColour(Ground, 81, 361, ExitColour)) << "where the lines cross";
  EXPECT_TRUE(IsColour(Ground, 349, 380, ExitColour)) << "where they run together";
  EXPECT_TRUE(IsColour(Ground, 200, 361, OtherColour)) << "Scene1Mess's top within the exit";
}

// A circle's outline (a polygon of many sides) is a ring just inside its radius.
TEST_F(HotspotDrawingTest, APolygonIsOutlinedAlongTheInsideOfItsEdges) {
  platform::Image Picture(200, 200);
  std::vector<platform::Vec2> Circle;
  for (int Step = 0; Step < 32; ++Step) {
    const double Angle = 2.0 * platform::Pi * Step / 32.0;
    Circle.push_back({100.0 + 80.0 * std::cos(Angle), 100.0 + 80.0 * std::sin(Angle)});
  }
  OutlineShape(Picture, Circle, 4.0, {1.0, 0.0, 0.0});
  const auto Red = [&](int X, int Y) { return Picture.PixelAt(X, Y)[0] == 255 && Picture.PixelAt(X, Y)[3] == 255; };
  EXPECT_TRUE(Red(178, 100));
  EXPECT_TRUE(Red(100, 21));
  EXPECT_FALSE(Red(100, 100)) << "the middle";
  EXPECT_FALSE(Red(185, 100)) << "outside";
  EXPECT_FALSE(Red(165, 100)) << "further in than the line";
}

}  // namespace
}  // namespace placeholder_tests
