/*
 * Talks to the X server about SDL's window, past SDL's own record of it. Each function first gets
 * the X display and window id from SDL and gives up if the window is not an X window. The queries
 * read the server's present state, and the move waits until the server has handled it.
 */
#include "Platform/Display/Window/X11Window.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

// Last: X11's headers define macros (None, Status, ...) that clash with names above.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace platform {

namespace {

std::optional<SDL_SysWMinfo> X11InfoOf(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
  return info;
}

}  // namespace

bool HasWindowManager(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
  if (!info) return false;
  Display* display = info->info.x11.display;
  // True asks only for an atom that already exists; None means no client has ever named it on this
  // server.
  const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, remaining = 0;
  unsigned char* value = nullptr;
  // Only the presence of a value matters. A missing property still returns Success, but with count
  // 0, so both are checked below.
  const int status = XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                                        &format, &count, &remaining, &value);
  if (value != nullptr) XFree(value);
  return status == Success && count > 0;
}

std::optional<XWindowBox> XWindowBoxOf(SDL_Window* window) {
  const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
  if (!info) return std::nullopt;
  Display* display = info->info.x11.display;
  XWindowAttributes attributes;
  if (!XGetWindowAttributes(display, info->info.x11.window, &attributes)) return std::nullopt;
  ::Window child = 0;
  int x = 0, y = 0;
  // The attributes give a position relative to the parent window, which may be a window manager's
  // frame, so the window's corner is translated to root coordinates.
  XTranslateCoordinates(display, info->info.x11.window, attributes.root, 0, 0, &x, &y, &child);
  return XWindowBox{{x, y}, {attributes.width, attributes.height}};
}

bool MoveResizeXWindow(SDL_Window* window, const XWindowBox& box) {
  const std::optional<SDL_SysWMinfo> info = X11InfoOf(window);
  if (!info) return false;
  XMoveResizeWindow(info->info.x11.display, info->info.x11.window, box.Position.x, box.Position.y,
                    static_cast<unsigned>(box.Size.x), static_cast<unsigned>(box.Size.y));
  // Waits for the server to process the request, so a size query right after it sees the new box.
  // False keeps queued events.
  XSync(info->info.x11.display, False);
  return true;
}

}  // namespace platform
