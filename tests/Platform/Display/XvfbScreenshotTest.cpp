#include <gtest/gtest.h>

#include "Platform/Display/Nodes/ColorRect.h"
#include "tests/Platform/Display/GlTest.h"

// Last: X11's headers define macros (KeyPress, None, ...) that clash with names above.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xutil.h>
#include <dlfcn.h>

namespace display_tests {
namespace {

using namespace platform;

// What the X server shows of the window after the frame was presented, read with XGetImage
// (libX11 is looked up at run time, as SDL does, so the tests need it only under X).
std::optional<Image> ScreenshotOfWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (x11 == nullptr) return std::nullopt;
  using GetImage = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
  using Sync = int (*)(Display*, Bool);
  auto getImage = reinterpret_cast<GetImage>(dlsym(x11, "XGetImage"));
  auto sync = reinterpret_cast<Sync>(dlsym(x11, "XSync"));
  int width = 0, height = 0;
  SDL_GetWindowSize(window, &width, &height);
  std::optional<Image> shot;
  if (getImage != nullptr && sync != nullptr) {
    sync(info.info.x11.display, False);
    if (XImage* image = getImage(info.info.x11.display, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                                 static_cast<unsigned>(height), ~0UL, ZPixmap)) {
      shot = Image(width, height);
      for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
          const unsigned long pixel = XGetPixel(image, x, y);
          SetPixel(*shot, x, y, static_cast<uint8_t>((pixel & image->red_mask) >> 16),
                   static_cast<uint8_t>((pixel & image->green_mask) >> 8), static_cast<uint8_t>(pixel & image->blue_mask));
        }
      }
      XDestroyImage(image);
    }
  }
  dlclose(x11);
  return shot;
}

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
  add({{20, 20}, {40, 28}}, {0, 1, 0, 1});
  const Image rendered = RenderWindow();
  Gl().Present();
  const std::optional<Image> shot = ScreenshotOfWindow(GlWindow().GetSdlWindow());
  ASSERT_TRUE(shot.has_value()) << "no X image of the window";
  for (const auto& [x, y] : {std::pair{5, 5}, std::pair{30, 30}, std::pair{62, 2}, std::pair{50, 44}}) {
    const auto expected = PixelOf(rendered, x, y);
    EXPECT_TRUE(PixelNear(*shot, x, y, {expected[0], expected[1], expected[2], 255}, 2));
  }
  EXPECT_TRUE(PixelNear(*shot, 5, 5, {255, 0, 0, 255}));
  EXPECT_TRUE(PixelNear(*shot, 30, 30, {0, 255, 0, 255}));
}

}  // namespace
}  // namespace display_tests
