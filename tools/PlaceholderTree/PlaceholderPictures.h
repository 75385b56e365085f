#pragma once

#include <set>
#include <string>

// Writes a placeholder picture for every PNG path asked for: a flat colour of its own (so
// neighbouring pictures tell apart) with a frame and a cross, full-screen sized for scene
// backgrounds. Other kinds of asset are left missing: the game runs without sounds, videos and
// fonts of its own. Answers the number of pictures written; a file that cannot be written is
// named on standard error.
namespace PlaceholderTree {

int WritePlaceholderPictures(const std::set<std::string>& AssetPaths, const std::string& OutputFolder);

}  // namespace PlaceholderTree
