#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Display/Image/Image.h"

// What the check reads from screenshots: the whole X screen, and how much of it shows a colour
// or changed.
namespace NewcomerCheck {

using Colour = std::array<uint8_t, 3>;

struct ScreenBox {
  int Left, Top, Right, Bottom;  // Right and Bottom excluded
  bool operator==(const ScreenBox&) const = default;
};

// The screen of $DISPLAY, read with XGetImage (libX11 is looked up at run time, as SDL does).
std::optional<platform::Image> ScreenshotOfDisplay();

// The colour and alpha most pixels of a picture have: a placeholder's fill.
struct Fill {
  Colour Rgb{};
  uint8_t Alpha = 255;
  bool operator==(const Fill&) const = default;
};
Fill MostCommonFill(const platform::Image& Picture);

// The colour the screen shows where fills lie over one another, the first lowest, each laid over
// the ones before by its alpha (a see-through placeholder shows what lies beneath); over black.
Colour StackedColour(const std::vector<Fill>& Fills);

// The share of the box's pixels within Tolerance of the colour in every channel.
double ShareOfColour(const platform::Image& Shot, const Colour& Wanted, int Tolerance, const ScreenBox& Box);

// The share of the box's pixels that differ by more than Tolerance in some channel.
double ShareChanged(const platform::Image& Before, const platform::Image& After, int Tolerance, const ScreenBox& Box);

ScreenBox WholeOf(const platform::Image& Picture);

// The boxes of the closed outlines drawn in a colour (within Tolerance): runs of the colour that
// join up, with gaps of a few pixels bridged (a speck of dust over a line), whose box has each of
// its four sides drawn along most of its length and little drawn within. The letters of the
// placeholder labels are smaller than any outline found, and a patch of the colour is none.
std::vector<ScreenBox> OutlinesOfColour(const platform::Image& Shot, const Colour& Wanted, int Tolerance);

}  // namespace NewcomerCheck
