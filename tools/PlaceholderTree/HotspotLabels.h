#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/PlaceholderTree/PictureLabel.h"

// Where the IDs of the areas on a ground go: inside each area's outline, as large as they fit,
// and just outside it where they find no room inside. A label never lies over another or over a
// box taken already (the picture's own name) and never leaves the picture. It keeps clear of the
// names that pictures laid over the ground write there, which would hide it in the window, unless
// no place is left but under one; and where it can, of the areas' lines, where it would read as
// another area's, and of those pictures.
namespace PlaceholderTree {

struct LabelRequest {
  std::vector<std::string> Words;
  PixelBox Inside;  // the room within the outline
  PixelBox Around;  // the outline's bounds
};

struct PlacedLabel {
  LabelLayout Layout;
  PixelBox Box;  // the lines and their shadow
};

struct LabelRoom {
  int Width = 0, Height = 0;  // the picture
  std::vector<PixelBox> Taken;
  std::vector<PixelBox> Lines;
  std::vector<PixelBox> Pictures;
  std::vector<PixelBox> NamesOver;
};

// One answer per request, in their order; nullopt where no free place is left. The smallest
// areas choose first, having the least room.
std::vector<std::optional<PlacedLabel>> PlaceLabels(const std::vector<LabelRequest>& Requests, const LabelRoom& Room,
                                                    int LeastSize, int MostSize, const TextMeasure& Measure);

bool Overlap(const PixelBox& A, const PixelBox& B);
PixelBox Grown(const PixelBox& Box, int By);

}  // namespace PlaceholderTree
