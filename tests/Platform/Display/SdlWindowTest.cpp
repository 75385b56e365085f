#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "Platform/Core/SystemInfo.h"
#include "Platform/Core/Window.h"
#include "tests/Platform/Display/GlTest.h"

namespace display_tests {
namespace {

using namespace platform;

class SdlWindowTest : public GlTest {};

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
  EXPECT_GT(window->GetScreenSize().x, 0);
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

}  // namespace
}  // namespace display_tests
