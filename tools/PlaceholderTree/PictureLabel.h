#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Fitting a picture's name into a box of its picture: the largest letters at which the words,
// wrapped at spaces, fit the box; below the smallest size the text is cut and ends in "…". The
// result never overflows the box: when not even "…" fits, there is no label.
namespace PlaceholderTree {

struct TextMeasure {
  std::function<int(std::string_view Text, int PixelSize)> Width;
  std::function<int(int PixelSize)> LineHeight;
};

struct LabelLayout {
  int PixelSize = 0;
  std::vector<std::string> Lines;  // empty: nothing fits
  bool bShortened = false;
};

inline constexpr std::string_view Ellipsis = "\u2026";

struct PixelBox {
  int X, Y, Width, Height;
};

// How far a label's dark shadow lies below and to the right of its letters.
constexpr int ShadowOffset(int PixelSize) { return std::max(1, PixelSize / 14); }

// A file stem's words: "scene35_lightson_coffee" reads "scene35", "lightson", "coffee".
std::vector<std::string> WordsOfName(std::string_view Stem);

LabelLayout FitLabel(const std::vector<std::string>& Words, int BoxWidth, int BoxHeight, int LeastSize, int MostSize,
                     const TextMeasure& Measure);

}  // namespace PlaceholderTree
