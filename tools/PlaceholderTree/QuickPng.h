#pragma once

#include <string>

#include "Platform/Display/Image/Image.h"

namespace PlaceholderTree {

// A PNG written with zlib's fastest setting and no row filters: the placeholders are flat colour,
// which that packs as small as the default setting does in a fraction of the time (the platform's
// encoder offers no setting). Written whole under a temporary name, then renamed into place.
bool SaveQuickPng(const platform::Image& Picture, const std::string& File);

}  // namespace PlaceholderTree
