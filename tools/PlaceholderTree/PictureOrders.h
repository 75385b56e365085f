#pragma once

#include <string>

#include "tools/PlaceholderTree/PlaceholderPictures.h"
#include "tools/PlaceholderTree/PlaceholderTour.h"

namespace PlaceholderTree {

// What to draw for a picture the tour met: its kind from where it lives, and the size the game
// draws it at (a sheet keeps its grid); a picture never seen drawn gets the screen's size when
// it is a backdrop, else a square.
PictureOrder OrderFor(const std::string& AssetPath, const TourRecord& Record);

}  // namespace PlaceholderTree
