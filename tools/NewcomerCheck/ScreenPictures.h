#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "Platform/Display/Image/Image.h"

// What the check reads from screenshots: the whole X screen, and how much of it shows a colour
// or changed.
namespace NewcomerCheck {

using Colour = std::array<uint8_t, 3>;

struct ScreenBox {
  int Left, Top, Right, Bottom;  // Right and Bottom excluded
};

// The screen of $DISPLAY, read with XGetImage (libX11 is looked up at run time, as SDL does).
std::optional<platform::Image> ScreenshotOfDisplay();

// The colour most pixels of a picture have: a placeholder's fill.
Colour MostCommonColour(const platform::Image& Picture);

// The share of the box's pixels within Tolerance of the colour in every channel.
double ShareOfColour(const platform::Image& Shot, const Colour& Wanted, int Tolerance, const ScreenBox& Box);

// The share of the box's pixels that differ by more than Tolerance in some channel.
double ShareChanged(const platform::Image& Before, const platform::Image& After, int Tolerance, const ScreenBox& Box);

ScreenBox WholeOf(const platform::Image& Picture);

}  // namespace NewcomerCheck
