#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <vector>

#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Nodes/ColorRect.h"
#include "Platform/Display/Window/SdlEvents.h"
#include "Platform/Display/Window/X11Window.h"
#include "tests/Platform/Display/GlTest.h"
#include "tests/Platform/Display/XScreenshot.h"

namespace display_tests {
namespace {

using namespace platform;

class SdlWindowTest : public GlTest {
 protected:
  // A green window with a red corner at its bottom right: both must be in the rendered picture
  // and on the X server, whatever size SDL assumes for the window.
  void ExpectWholePicture(GlRenderer& renderer, SDL_Window* window, Vec2i size) {
    for (size_t i = Root().GetChildCount(); i > 0; --i) Root().RemoveChild(Root().GetChild(i - 1));
    auto add = [&](Vec2 position, Vec2 extent, Color color) {
      auto* node = Root().MakeChild<ColorRect>();
      node->SetPosition(position);
      node->SetSize(extent);
      node->SetColor(color);
    };
    const Vec2 end{double(size.x), double(size.y)};
    add({0, 0}, end, {0, 1, 0, 1});
    add(end - Vec2(8, 8), {8, 8}, {1, 0, 0, 1});
    // The GL driver takes up a new window size at a buffer swap, as the game's next frame does.
    renderer.DrawFrame(Tree());
    renderer.Render(Tree());
    const Image picture = renderer.ReadWindowPixels();
    ASSERT_EQ(picture.Width, size.x);
    ASSERT_EQ(picture.Height, size.y);
    EXPECT_TRUE(PixelNear(picture, size.x - 2, size.y - 2, {255, 0, 0, 255}));
    renderer.Present();
    const std::optional<Image> shot = ScreenshotOfWindow(window);
    ASSERT_TRUE(shot.has_value());
    EXPECT_TRUE(PixelNear(*shot, size.x - 2, size.y - 2, {255, 0, 0, 255}, 2)) << "the corner shows";
    EXPECT_TRUE(PixelNear(*shot, size.x / 2, size.y / 2, {0, 255, 0, 255}, 2));
  }

  // Polls until a listener heard something or about a second has passed.
  void PollUntilHeard(SdlEventPump& pump, const std::vector<Vec2>& heard) {
    for (int attempt = 0; attempt < 50 && heard.empty(); ++attempt) {
      SDL_Delay(20);
      pump.Poll(Tree());
    }
  }
};

TEST_F(SdlWindowTest, WindowKeepsItsMinimumSizeAndSwitchesFullScreen) {
  auto window = SdlWindow::Create("ranger", {200, 100}, false);
  ASSERT_TRUE(window);
  EXPECT_EQ(window->GetMinimumSize(), SdlWindow::MinimumWindowSize);
  EXPECT_EQ(window->GetSize(), (Vec2i{350, 200}));
  window->SetSize({1024, 600});
  EXPECT_EQ(window->GetSize(), (Vec2i{1024, 600}));
  window->SetSize({10, 10});
  EXPECT_EQ(window->GetSize(), (Vec2i{350, 200}));
  EXPECT_FALSE(window->IsFullscreen());
  window->SetFullscreen(true);
  EXPECT_TRUE(window->IsFullscreen());
  window->SetFullscreen(false);
  EXPECT_FALSE(window->IsFullscreen());
  EXPECT_GT(window->GetUsableArea().Size.x, 0);
}

TEST_F(SdlWindowTest, CursorComesFromAnAssetImage) {
  WriteAssetPng("Assets/UI/cursor.png", SolidImage(16, 16, 255, 255, 255));
  // SDL's offscreen driver has no cursors: there the attempt fails and says so.
  if (!GlWindow().SetCursorImage("Assets/UI/cursor.png")) {
    EXPECT_STREQ(SDL_GetCurrentVideoDriver(), "offscreen");
    EXPECT_TRUE(LogContains("ERROR: Can't make a cursor of Assets/UI/cursor.png"));
  }
  EXPECT_FALSE(GlWindow().SetCursorImage("Assets/UI/none.png"));
  EXPECT_TRUE(LogContains("Assets/UI/none.png"));
}

TEST_F(SdlWindowTest, VideoAdapterIsReportedFromGl) {
  EXPECT_FALSE(SystemInfo::Get().VideoAdapterName.empty());
  EXPECT_NE(SystemInfo::Get().VideoApiVersion.find("OpenGL ES"), std::string::npos);
}

TEST_F(SdlWindowTest, WithoutAWindowManagerFullScreenCoversTheDisplayAndLayoutFollowsTheRealWindow) {
  if (std::string(SDL_GetCurrentVideoDriver()) != "x11") {
    GTEST_SKIP() << "Runs under an X server (tools/screenshot-check.sh starts Xvfb and sets SDL_VIDEODRIVER=x11)";
  }
  auto created = SdlWindow::Create("ranger", {640, 360}, false);
  ASSERT_TRUE(created);
  SDL_Window* window = created->GetSdlWindow();
  if (HasWindowManager(window)) GTEST_SKIP() << "needs an X server without a window manager";
  auto renderer = GlRenderer::Create(window);
  ASSERT_TRUE(renderer);
  Window::SetBackend(std::move(created));
  SDL_Rect bounds{};
  ASSERT_EQ(SDL_GetDisplayBounds(0, &bounds), 0);
  const Vec2i display{bounds.w, bounds.h};
  ASSERT_NE(display, (Vec2i{640, 360}));
  std::vector<Vec2> heard;
  Node listener;
  Window::AddResizeListener(&listener, [&](Vec2 size) { heard.push_back(size); });
  SdlEventPump pump;

  // Nobody would grant the full screen: the window covers the display itself.
  Window::SetFullscreen(true);
  PollUntilHeard(pump, heard);
  EXPECT_EQ(heard, std::vector<Vec2>{Vec2(display.x, display.y)});
  EXPECT_EQ(Window::Backend().GetSize(), display);
  EXPECT_EQ(XWindowBoxOf(window), (XWindowBox{{bounds.x, bounds.y}, display}));
  ExpectWholePicture(*renderer, window, display);

  // Something else resizes the window behind SDL's back, which SDL does not report: the layout
  // and the picture follow the window as it really is.
  heard.clear();
  ASSERT_TRUE(MoveResizeXWindow(window, {{0, 0}, {800, 450}}));
  PollUntilHeard(pump, heard);
  EXPECT_EQ(heard, std::vector<Vec2>{Vec2(800, 450)});
  ExpectWholePicture(*renderer, window, {800, 450});

  // Leaving full screen gives the window back its own place and size.
  heard.clear();
  Window::SetFullscreen(false);
  PollUntilHeard(pump, heard);
  EXPECT_EQ(heard, std::vector<Vec2>{Vec2(640, 360)});
  EXPECT_EQ(Window::Backend().GetSize(), (Vec2i{640, 360}));
  ExpectWholePicture(*renderer, window, {640, 360});

  // The GL context goes before its window.
  renderer.reset();
  Window::SetBackend(nullptr);
}

}  // namespace
}  // namespace display_tests
