#pragma once

#include "Platform/Core/Variant.h"

struct SDL_Window;

namespace platform {

// The size of the window's picture in pixels as the window system has it now, for the layout and
// the GL viewport alike. SDL's own record follows what was asked of the window: a full screen
// that the window manager refused, or has not granted yet, leaves SDL reporting the display's
// size while the window keeps its own, and a late grant resizes the window without SDL noticing.
Vec2i DrawableSize(SDL_Window* window);

}  // namespace platform
