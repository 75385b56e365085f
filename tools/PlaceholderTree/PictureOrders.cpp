#include "tools/PlaceholderTree/PictureOrders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>

namespace PlaceholderTree {

namespace {

constexpr std::string_view SceneFolders = "Assets/SceneAssets/InGameScene/Scene";
constexpr double LongestSide = 2048.0;
constexpr double MostPixels = 600000.0;
constexpr int SmallestFrame = 8;
constexpr double UnseenSide = 256.0;

// The scene number of a picture in a scene's folder; 0 elsewhere.
int SceneOfFolder(std::string_view AssetPath) {
  if (!AssetPath.starts_with(SceneFolders)) return 0;
  const std::string_view Rest = AssetPath.substr(SceneFolders.size());
  int Scene = 0;
  const auto [End, Error] = std::from_chars(Rest.data(), Rest.data() + Rest.size(), Scene);
  return Error == std::errc() && End != Rest.data() && *End == '/' ? Scene : 0;
}

// The picture a screen is built on: "scene<N>" of a scene, "homescreen" of the home screen.
bool IsBasePicture(std::string_view AssetPath) {
  const std::string Stem = StemOf(AssetPath);
  const int Scene = SceneOfFolder(AssetPath);
  return Stem == "homescreen" || (Scene > 0 && Stem == "scene" + std::to_string(Scene));
}

PictureKind KindOf(std::string_view AssetPath, const TourRecord& Record) {
  if (AssetPath.starts_with("Assets/UI/Shaders/")) return PictureKind::ShaderData;
  if (AssetPath.starts_with("Assets/LUT/")) return PictureKind::ColourTable;
  if (AssetPath.starts_with("Assets/UI/InGame/Items/")) return PictureKind::Item;
  if (const int Scene = SceneOfFolder(AssetPath); Scene > 0) {
    const auto Found = Record.SceneKinds.find(Scene);
    if (Found != Record.SceneKinds.end() && Found->second == SceneKind::CloseUp) return PictureKind::CloseUp;
    return IsBasePicture(AssetPath) ? PictureKind::Background : PictureKind::LocationObject;
  }
  if (AssetPath.starts_with("Assets/SceneAssets/HomeScene/")) {
    return IsBasePicture(AssetPath) ? PictureKind::Background : PictureKind::LocationObject;
  }
  return PictureKind::Interface;
}

// Screen-sized when never seen drawn: base pictures and the backgrounds of the front end.
bool IsBackdrop(std::string_view AssetPath) {
  std::string Lower(AssetPath);
  std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return std::tolower(C); });
  return IsBasePicture(AssetPath) || Lower.find("background") != std::string::npos;
}

}  // namespace

PictureOrder OrderFor(const std::string& AssetPath, const TourRecord& Record) {
  PictureOrder Order;
  Order.AssetPath = AssetPath;
  Order.Kind = KindOf(AssetPath, Record);
  if (Order.Kind == PictureKind::ColourTable) {
    Order.Cover = Opacity::Solid;
    Order.FrameWidth = ColourTableSide * ColourTableSide;
    Order.FrameHeight = ColourTableSide;
    return Order;
  }
  double FrameWidth = IsBackdrop(AssetPath) ? TourWindowWidth : UnseenSide;
  double FrameHeight = IsBackdrop(AssetPath) ? TourWindowHeight : UnseenSide;
  if (const auto Drawn = Record.DrawnPictures.find(AssetPath); Drawn != Record.DrawnPictures.end()) {
    const PictureUse& Use = Drawn->second;
    FrameWidth = Use.FrameWidth;
    FrameHeight = Use.FrameHeight;
    Order.HFrames = std::max(1, Use.HFrames);
    Order.VFrames = std::max(1, Use.VFrames);
  }
  // Everything but a screen's ground is drawn over something that must show: a frame over its
  // slots, a lower layer over a pin. A layer over the whole screen (a vignette, a light, an object
  // drawn on a canvas of the screen's size) is fainter still.
  const bool bCoversWindow = Record.DrawnPictures.contains(AssetPath) &&
                             FrameWidth * Order.HFrames >= CoversWindowShare * TourWindowWidth &&
                             FrameHeight * Order.VFrames >= CoversWindowShare * TourWindowHeight;
  if (Order.Kind == PictureKind::ShaderData || IsBasePicture(AssetPath) || Record.GroundPictures.contains(AssetPath)) {
    Order.Cover = Opacity::Solid;
  } else {
    Order.Cover = bCoversWindow ? Opacity::Veil : Opacity::SeeThrough;
  }
  Order.bLaidOver = Record.LaidOverPictures.contains(AssetPath);
  // Large pictures are written smaller, in shape: they are drawn enlarged, and their names are
  // large enough to read that way.
  const double SheetWidth = FrameWidth * Order.HFrames, SheetHeight = FrameHeight * Order.VFrames;
  const double Scale = std::min({1.0, LongestSide / std::max(SheetWidth, SheetHeight),
                                 std::sqrt(MostPixels / (SheetWidth * SheetHeight))});
  Order.FrameWidth = std::max(SmallestFrame, static_cast<int>(std::lround(FrameWidth * Scale)));
  Order.FrameHeight = std::max(SmallestFrame, static_cast<int>(std::lround(FrameHeight * Scale)));
  return Order;
}

}  // namespace PlaceholderTree
