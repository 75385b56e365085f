#pragma once

#include <optional>
#include <string_view>

#include "Platform/Display/Image/Image.h"

namespace platform::ImageCodec {

// True when the bytes start with the PNG signature.
bool HasPngSignature(std::string_view bytes);
// Decodes a PNG file's bytes straight into the image's buffer through libpng: the rows are
// written once, already in our RGBA layout. Nullopt for anything malformed or cut before the end
// of its image data (a file that lacks only its end chunk decodes).
std::optional<Image> DecodePng(std::string_view bytes);

}  // namespace platform::ImageCodec
