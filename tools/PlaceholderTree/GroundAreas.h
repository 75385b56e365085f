#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Math.h"
#include "tools/PlaceholderTree/PlaceholderTour.h"

class Base2D;

namespace platform {
class Node;
}  // namespace platform

// The tap areas of a scene as a player meets them, and those of them that stand on its ground
// picture with no picture of their own, where the placeholder ground shows them.
namespace PlaceholderTree {

// An area that takes taps now: a tap rectangle (item targets among them) or a polygon or
// circle, with its corners or vertices and its centre in window pixels.
struct TapArea {
  std::string ID;
  std::vector<platform::Vec2> Outline;
  platform::Vec2 Centre;
  bool bItemTarget = false;
  // Tethered to a component that draws a picture, or tethering one.
  bool bTethered = false;
};

// In the order of the scene's registry.
std::vector<TapArea> TapAreasOf(const Base2D& Scene);

struct GroundReading {
  std::string GroundPicture;  // empty when no picture of the scene covers the window
  std::vector<GroundArea> Areas;
  std::vector<PictureOver> PicturesOver;
  std::vector<PictureOver> InterfaceOver;
};

// The scene's ground (its lowest visible picture that covers the window, as for every screen),
// the areas without a picture of their own, and the boxes of the scene's and the interface's
// pictures shown over the ground, in fractions of the ground as the game draws it.
GroundReading ReadGround(const Base2D& Scene, int SceneNum, const std::vector<TapArea>& Areas,
                         const platform::Node* Interface);

// Whether an area's box is drawn by one of the pictures' boxes: it lies over one, or one lies
// over it (a picked-up item's area over its picture, a little larger or smaller).
bool HasPictureOfItsOwn(const platform::Rect2& Area, const std::vector<platform::Rect2>& Pictures);

// Points in fractions of the ground's box on screen.
std::vector<platform::Vec2> InFractionsOf(const platform::Rect2& Ground, const std::vector<platform::Vec2>& Points);

}  // namespace PlaceholderTree
