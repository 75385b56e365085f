/*
 * Asks the X server for the window's geometry, and falls back to SDL's drawable size when the
 * window is not an X window or the query fails.
 */
#include "Platform/Display/Window/DrawableSize.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace platform {

Vec2i DrawableSize(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
  SDL_SysWMinfo info;
  // SDL checks this version and refuses the query if it is not filled in.
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    ::Window root = 0;
    int x = 0, y = 0;
    unsigned width = 0, height = 0, border = 0, depth = 0;
    if (XGetGeometry(info.info.x11.display, info.info.x11.window, &root, &x, &y, &width, &height, &border, &depth)) {
      return {static_cast<int>(width), static_cast<int>(height)};
    }
  }
#endif
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window, &width, &height);
  return {width, height};
}

}  // namespace platform
