/*
 * Finds the X11 display and window behind an SDL window, fetches its pixels from the server and
 * copies them one by one into an Image. A window without X11 info or a failed fetch gives nullopt.
 */
#include "tests/Platform/Display/XScreenshot.h"

#include "Platform/Display/Window/DrawableSize.h"
#include "tests/Platform/Display/DisplayTest.h"

// Last: X11's headers define macros (KeyPress, None, ...) that clash with names above.
#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xutil.h>

namespace display_tests {

namespace {

std::optional<SDL_SysWMinfo> X11InfoOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL_GetWindowWMInfo checks this version, so it must be set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info;
}

}  // namespace

std::optional<platform::Image> ScreenshotOfWindow(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
  if (!info) return std::nullopt;
  const platform::Vec2i size = platform::DrawableSize(window);
  // Waits until the server has processed the requests already sent on this connection.
  XSync(info->info.x11.display, False);
  XImage* image = XGetImage(info->info.x11.display, info->info.x11.window, 0, 0, static_cast<unsigned>(size.x),
                            static_cast<unsigned>(size.y), ~0UL, ZPixmap);
  if (image == nullptr) return std::nullopt;
  platform::Image shot(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The shifts fit masks with red in bits 16-23, green in 8-15 and blue in 0-7: 0xFF8000 gives
      // 255, 128, 0.
      SetPixel(shot, x, y, static_cast<uint8_t>((pixel & image->red_mask) >> 16),
               static_cast<uint8_t>((pixel & image->green_mask) >> 8), static_cast<uint8_t>(pixel & image->blue_mask));
    }
  }
  XDestroyImage(image);
  return shot;
}

}  // namespace display_tests
