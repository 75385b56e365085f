#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/Math.h"

// What a placeholder ground shows of the tap and drop areas standing on it, which the real art
// would show: each area's outline in the colour of its kind, with its component ID.
namespace PlaceholderTree {

enum class HotspotKind {
  Exit,        // its tap shows another scene
  ItemTarget,  // inventory items are dropped on it
  Other,       // any other tap area: a remark, a pick-up, a close-up
};

struct HotspotMark {
  std::string ID;
  HotspotKind Kind = HotspotKind::Other;
  // A rectangle's corners, a polygon's or circle's vertices, in fractions of the picture.
  std::vector<platform::Vec2> Outline;
};

// A picture shown over a scene's ground: its box in fractions of the ground, and its asset path,
// by which the tree knows where it writes its own name.
struct PictureOver {
  platform::Rect2 Box;
  std::string Picture;
  bool operator==(const PictureOver&) const = default;
};

using HotspotColour = std::array<uint8_t, 3>;

// Bright and apart from every placeholder family, so they read on the blue grounds of locations
// and the violet ones of close-ups, and a screenshot tells an exit by its colour alone.
inline constexpr HotspotColour ExitColour{255, 214, 0};          // yellow
inline constexpr HotspotColour ItemTargetColour{255, 145, 235};  // pink
inline constexpr HotspotColour OtherColour{0, 222, 255};         // cyan

// An ID is at most this share of its picture's height tall: legible in the window, smaller than
// the picture's own name, and smaller than any outline a screenshot is searched for.
inline constexpr int PictureHeightsPerLabel = 22;

constexpr HotspotColour ColourOf(HotspotKind Kind) {
  switch (Kind) {
    case HotspotKind::Exit: return ExitColour;
    case HotspotKind::ItemTarget: return ItemTargetColour;
    case HotspotKind::Other: break;
  }
  return OtherColour;
}

}  // namespace PlaceholderTree
