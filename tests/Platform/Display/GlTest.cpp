/*
 * Pixel tests derived from this fixture share one window and one GL renderer, made by the first
 * suite set-up that manages it. SetUp then skips each test for which no renderer exists, so test
 * bodies can use Gl() freely. RenderWindow draws the current tree and reads the result back, and
 * PixelNear judges single pixels of it.
 */
#include "tests/Platform/Display/GlTest.h"

#include <SDL2/SDL.h>

#include <cstdlib>

namespace display_tests {

using namespace platform;

SdlWindow* GlTest::SharedWindow = nullptr;
GlRenderer* GlTest::SharedRenderer = nullptr;

std::pair<std::unique_ptr<SdlWindow>, std::unique_ptr<GlRenderer>> GlTest::MakeRenderer(int maxTextureSize) {
  // SDL reads this hint when its video subsystem starts, so it has to be set before the window is
  // made.
  if (std::getenv("SDL_VIDEODRIVER") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  auto window = SdlWindow::Create("ranger tests", {WindowWidth, WindowHeight}, false);
  if (!window) return {};
  // SDL holds a window to its minimum size, so the minimum is lowered first; a larger one would
  // stop the resize to 64 by 48.
  SDL_SetWindowMinimumSize(window->GetSdlWindow(), 1, 1);
  SDL_SetWindowSize(window->GetSdlWindow(), WindowWidth, WindowHeight);
  auto renderer = GlRenderer::Create(window->GetSdlWindow(), maxTextureSize);
  if (!renderer) return {};
  return {std::move(window), std::move(renderer)};
}

void GlTest::SetUpTestSuite() {
  // The statics belong to GlTest itself, so later suites reuse the pair, while a failed attempt is
  // repeated by the next suite.
  if (SharedRenderer) return;
  auto [window, renderer] = MakeRenderer(0);
  SharedWindow = window.release();
  SharedRenderer = renderer.release();
}

void GlTest::SetUp() {
  DisplayTest::SetUp();
  if (!SharedRenderer) {
    GTEST_SKIP() << "No OpenGL ES 3.0 context here (SDL video driver \""
                 << (SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "none")
                 << "\"): the GL pixel tests need SDL's offscreen driver with Mesa, or an X display";
  }
}

Image GlTest::RenderWindow() {
  Gl().Render(Tree());
  return Gl().ReadWindowPixels();
}

std::array<int, 4> PixelOf(const Image& image, int x, int y) {
  const uint8_t* p = image.PixelAt(x, y);
  return {p[0], p[1], p[2], p[3]};
}

testing::AssertionResult PixelNear(const Image& image, int x, int y, std::array<int, 4> expected, int tolerance) {
  // Checked before PixelOf reads through the pixel pointer.
  if (x < 0 || y < 0 || x >= image.Width || y >= image.Height) return testing::AssertionFailure() << "outside";
  const auto actual = PixelOf(image, x, y);
  for (int i = 0; i < 4; ++i) {
    // The tolerance is inclusive: with 3, an expected 100 accepts 97 to 103.
    if (std::abs(actual[i] - expected[i]) > tolerance) {
      return testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << actual[0] << ", " << actual[1]
                                         << ", " << actual[2] << ", " << actual[3] << "), expected (" << expected[0]
                                         << ", " << expected[1] << ", " << expected[2] << ", " << expected[3] << ")";
    }
  }
  return testing::AssertionSuccess();
}

}  // namespace display_tests

// Mesa's software driver keeps a few allocations of its own past the end of a context; they are
// not ours to free. Read by the leak checker in sanitizer builds only.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:swrast_dri.so\nleak:libgallium\nleak:libLLVM\nleak:libEGL_mesa.so\nleak:libGLX_mesa.so\n";
}
