#include "tools/PlaceholderTree/StandInPictures.h"

#include <algorithm>
#include <cstdint>

#include "Platform/Display/Image/Image.h"

namespace PlaceholderTree {

namespace {

namespace fs = std::filesystem;

// Tiny, as it is decoded at every load; its pixel size does not change where the layout puts it.
constexpr int StandInSide = 8;

}  // namespace

StandInPictures::StandInPictures(const std::string& Folder)
    : Tree(fs::path(Folder) / "tree"), Original(fs::path(Folder) / "stand-in.png") {
  std::error_code Error;
  fs::create_directories(Tree, Error);
  platform::Image Picture(StandInSide, StandInSide);
  std::fill(Picture.Pixels.begin(), Picture.Pixels.end(), uint8_t{128});
  platform::ImageCodec::SavePngFile(Picture, Original.string());
}

void StandInPictures::Provide(std::string_view AssetPath) const {
  if (!AssetPath.ends_with(".png")) return;
  const fs::path Target = Tree / AssetPath;
  std::error_code Error;
  fs::create_directories(Target.parent_path(), Error);
  fs::create_hard_link(Original, Target, Error);
  if (Error && !fs::exists(Target)) fs::copy_file(Original, Target, Error);
}

}  // namespace PlaceholderTree
