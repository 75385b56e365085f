#pragma once

#include <string>
#include <vector>

// The whole stand-in tree: a tour of the game, then a file for everything it asked for and for
// every sound the game's code names. Sounds, music and fonts are written while the tour goes on,
// pictures and videos once it knows them.
namespace PlaceholderTree {

struct TreeSummary {
  size_t AssetPaths = 0;
  int FilesWritten = 0;
  // Files that could not be written, and asked-for assets with no placeholder of their kind.
  std::vector<std::string> Failures;
  std::vector<std::string> Skipped;
};

// WorkFolder is the tour's scratch space (removed by the caller).
TreeSummary WriteTree(const std::string& OutputFolder, const std::string& WorkFolder);

}  // namespace PlaceholderTree
