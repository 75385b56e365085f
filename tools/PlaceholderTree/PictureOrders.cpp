#include "tools/PlaceholderTree/PictureOrders.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <set>
#include <string_view>

namespace PlaceholderTree {

namespace {

constexpr std::string_view SceneFolders = "Assets/SceneAssets/InGameScene/Scene";
constexpr double LongestSide = 2048.0;
constexpr double MostPixels = 600000.0;
constexpr int SmallestFrame = 8;
constexpr double UnseenSide = 256.0;
// A picture drawn this many windows tall or taller scrolls through the window.
constexpr double TallShare = 1.5;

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

// "Scene6To7", "Scene3to4": an ID that names the scene its tap leads to.
bool NamesAnotherScene(std::string_view ID) {
  const auto Digits = [&](size_t From) {
    size_t End = From;
    while (End < ID.size() && std::isdigit(static_cast<unsigned char>(ID[End]))) ++End;
    return End;
  };
  if (!ID.starts_with("Scene")) return false;
  const size_t AfterScene = Digits(5);
  if (AfterScene == 5 || ID.size() < AfterScene + 2 ||
      std::tolower(static_cast<unsigned char>(ID[AfterScene])) != 't' || ID[AfterScene + 1] != 'o') {
    return false;
  }
  return Digits(AfterScene + 2) > AfterScene + 2;
}

bool Holds(const std::map<int, std::set<std::string>>& IDsOfScene, const GroundArea& Area) {
  const auto Found = IDsOfScene.find(Area.Scene);
  return Found != IDsOfScene.end() && Found->second.contains(Area.ID);
}

// What the tour's taps showed; an area no tap reached (interface lay over it) by its ID.
HotspotKind KindOf(const GroundArea& Area, const TourRecord& Record) {
  if (Area.bItemTarget) return HotspotKind::ItemTarget;
  if (Holds(Record.ExitsOfScene, Area)) return HotspotKind::Exit;
  if (!Holds(Record.ReachedAreas, Area) && NamesAnotherScene(Area.ID)) return HotspotKind::Exit;
  return HotspotKind::Other;
}

// Its areas and the pictures over it, the interface's among them, when it is a scene's ground.
void AddHotspots(PictureOrder& Order, const TourRecord& Record) {
  if (const auto Areas = Record.GroundAreas.find(Order.AssetPath); Areas != Record.GroundAreas.end()) {
    for (const GroundArea& Area : Areas->second) {
      Order.Hotspots.push_back({Area.ID, KindOf(Area, Record), Area.Outline});
    }
  }
  for (const auto* Boxes : {&Record.PicturesOverGround, &Record.InterfaceOverGround}) {
    if (const auto Over = Boxes->find(Order.AssetPath); Over != Boxes->end()) {
      Order.PicturesOver.insert(Order.PicturesOver.end(), Over->second.begin(), Over->second.end());
    }
  }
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
    AddHotspots(Order, Record);
  } else if (bCoversWindow) {
    Order.Cover = Record.CloseUpPictures.contains(AssetPath) ? Opacity::CloseUp : Opacity::Veil;
  } else {
    Order.Cover = Opacity::SeeThrough;
  }
  Order.bLaidOver = Record.LaidOverPictures.contains(AssetPath);
  if (Order.HFrames * Order.VFrames == 1 && FrameHeight > TallShare * TourWindowHeight) {
    Order.NameRepeats = static_cast<int>(std::ceil(FrameHeight / TourWindowHeight));
  }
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
