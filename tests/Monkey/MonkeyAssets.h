#pragma once

#include <string>

// A small asset tree for the monkey, so that its locations and the interface load real pictures,
// sounds and cinematics where the full asset tree would have them: base pictures of some
// locations (others stay missing, as an incomplete tree would leave them), the interface's
// pictures that give it its layout, the locations' items, two sound effects and five short
// cinematics. False, with the reason on standard error, when a file cannot be written.
namespace Monkey {

bool WriteAssetTree(const std::string& Root);

}  // namespace Monkey
