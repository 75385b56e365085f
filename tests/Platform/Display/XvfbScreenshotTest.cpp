/*
 * Draws two overlapping rectangles, renders them to an Image, presents the window and compares a
 * few pixels of its screenshot with that Image and with fixed colours.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Platform/Display/Nodes/ColorRect.h"
#include "tests/Platform/Display/GlTest.h"
#include "tests/Platform/Display/XScreenshot.h"

namespace display_tests {
namespace {

using namespace platform;

class XvfbScreenshotTest : public GlTest {};

TEST_F(XvfbScreenshotTest, PresentedWindowMatchesTheRenderedPicture) {
  if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
    GTEST_SKIP() << "Runs under an X server (tools/screenshot-check.sh starts Xvfb and sets SDL_VIDEODRIVER=x11)";
  }
  auto add = [&](Rect2 rect, Color color) {
    auto* node = Root().MakeChild<ColorRect>();
    node->SetPosition(rect.position);
    node->SetSize(rect.size);
    node->SetColor(color);
  };
  add({{0, 0}, {40, 40}}, {1, 0, 0, 1});
  // Covers x 20-59 and y 20-47, overlapping the red square, so (30, 30) must come out green.
  add({{20, 20}, {40, 28}}, {0, 1, 0, 1});
  const Image rendered = RenderWindow();
  Gl().Present();
  const std::optional<Image> shot = ScreenshotOfWindow(GlWindow().GetSdlWindow());
  ASSERT_TRUE(shot.has_value()) << "no X image of the window";
  for (const auto& [x, y] : {std::pair{5, 5}, std::pair{30, 30}, std::pair{62, 2}, std::pair{50, 44}}) {
    // The screenshot is opaque, so alpha 255 is expected whatever the rendered alpha is.
    const auto expected = PixelOf(rendered, x, y);
    EXPECT_TRUE(PixelNear(*shot, x, y, {expected[0], expected[1], expected[2], 255}, 2));
  }
  // Fixed colours catch a rendering and a screenshot that agree but are both wrong.
  EXPECT_TRUE(PixelNear(*shot, 5, 5, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(*shot, 30, 30, {0, 255, 0, 255}));
}

}  // namespace
}  // namespace display_tests
