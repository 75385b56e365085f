#pragma once

#include <array>
#include <memory>

#include "Platform/Display/Render/Gl/GlRenderer.h"
#include "Platform/Display/Window/SdlWindow.h"
#include "tests/Platform/Display/DisplayTest.h"

namespace display_tests {

// Pixel tests through the real GL renderer on SDL's offscreen video driver (Mesa's software GL);
// the tests skip, saying why, where no GL context can be made. SDL_VIDEODRIVER chosen outside
// (x11 under Xvfb) is kept.
class GlTest : public DisplayTest {
 protected:
  static constexpr int WindowWidth = 64;
  static constexpr int WindowHeight = 48;

  static void SetUpTestSuite();
  void SetUp() override;

  static platform::GlRenderer& Gl() { return *SharedRenderer; }
  static platform::SdlWindow& GlWindow() { return *SharedWindow; }
  // Makes a window and renderer of its own (for a lower texture size limit); null when impossible.
  static std::pair<std::unique_ptr<platform::SdlWindow>, std::unique_ptr<platform::GlRenderer>> MakeRenderer(
      int maxTextureSize);

  platform::Image RenderWindow();

 private:
  // Kept until the process ends: unloading Mesa's driver at exit would hide from the leak
  // checker where its own allocations come from.
  static platform::SdlWindow* SharedWindow;
  static platform::GlRenderer* SharedRenderer;
};

std::array<int, 4> PixelOf(const platform::Image& image, int x, int y);
// Channels within a tolerance (software GL rounds a little differently from our arithmetic).
testing::AssertionResult PixelNear(const platform::Image& image, int x, int y, std::array<int, 4> expected,
                                   int tolerance = 3);

}  // namespace display_tests
