#pragma once

#include <optional>

#include "Platform/Display/Image/Image.h"

struct SDL_Window;

namespace display_tests {

// What the X server shows of the window now (its real size, opaque), read with XGetImage; none
// when the window is not an X window.
std::optional<platform::Image> ScreenshotOfWindow(SDL_Window* window);

}  // namespace display_tests
