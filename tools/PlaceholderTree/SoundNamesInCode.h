#pragma once

#include <span>
#include <string_view>

namespace PlaceholderTree {

// Every sound name written out in the game's code, read from its sources when the tool is built:
// the sounds of item use, drags, combining and puzzle solutions that a tour does not reach.
std::span<const std::string_view> SoundNamesInCode();

}  // namespace PlaceholderTree
