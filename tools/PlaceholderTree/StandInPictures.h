#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Stand-in pictures for a tour: one small file, linked at every picture path the game asks for,
// so that images have a size and the layout places them as it would the real ones.
namespace PlaceholderTree {

class StandInPictures {
 public:
  // The stand-ins go below Folder, which becomes the tour's asset tree.
  explicit StandInPictures(const std::string& Folder);

  const std::filesystem::path& Folder() const { return Tree; }
  // A stand-in at the asset path when it names a picture; anything else stays missing.
  void Provide(std::string_view AssetPath) const;

 private:
  std::filesystem::path Tree;
  std::filesystem::path Original;
};

}  // namespace PlaceholderTree
