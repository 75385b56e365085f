#pragma once

#include <optional>

#include "Platform/Core/Variant.h"

struct SDL_Window;

namespace platform {

// What only the X window system can tell or do for the game's window. Each answers false or
// none when the window is not an X window.

// Whether a window manager runs on the window's display (one that follows the common
// conventions says so on the root window). Without one nobody acts on a full-screen request.
bool HasWindowManager(SDL_Window* window);

// The window's place and size on its display as the X server has them.
struct XWindowBox {
  Vec2i Position;
  Vec2i Size;
  bool operator==(const XWindowBox&) const = default;
};
std::optional<XWindowBox> XWindowBoxOf(SDL_Window* window);

// Moves and resizes the X window at once, behind SDL's back, as a window manager does when it
// grants a request.
bool MoveResizeXWindow(SDL_Window* window, const XWindowBox& box);

}  // namespace platform
