#pragma once

#include <optional>

#include "Platform/Display/Image/Image.h"

struct SDL_Window;

namespace display_tests {

// What the X server shows of the window now (its real size, opaque), read with XGetImage; none
// when the window is not an X window.
std::optional<platform::Image> ScreenshotOfWindow(SDL_Window* window);

// Whether a window manager runs on the window's X display (one that follows the common
// conventions says so on the root window).
bool HasWindowManager(SDL_Window* window);

// Moves and resizes the X window behind SDL's back, as a window manager does when it grants a
// request; false when the window is not an X window.
bool ResizeXWindow(SDL_Window* window, int x, int y, int width, int height);

}  // namespace display_tests
