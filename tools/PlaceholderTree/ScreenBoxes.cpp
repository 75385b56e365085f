/*
 * Turns node transforms into measures on the window: scale from the lengths of the transformed
 * axes, boxes from the bounds of transformed corners, opacity from multiplied alphas. The results
 * hold no state and depend on the transforms as they are at the moment of the call.
 */
#include "tools/PlaceholderTree/ScreenBoxes.h"

#include <algorithm>
#include <cmath>

namespace PlaceholderTree {

// The lengths of the two axis vectors, so a rotation does not change the scale and a mirrored axis
// still counts as positive: axes (0, 2) and (-3, 0) give 2 and 3.
platform::Vec2 ScaleOf(const platform::Transform2D& Transform) {
  return {std::hypot(Transform.a, Transform.b), std::hypot(Transform.c, Transform.d)};
}

platform::Rect2 BoundsOf(const std::vector<platform::Vec2>& Points) {
  if (Points.empty()) return {};
  platform::Vec2 Least = Points.front(), Most = Points.front();
  for (const platform::Vec2& Each : Points) {
    Least = {std::min(Least.x, Each.x), std::min(Least.y, Each.y)};
    Most = {std::max(Most.x, Each.x), std::max(Most.y, Each.y)};
  }
  return {Least, Most - Least};
}

platform::Rect2 BoxOnScreen(const platform::Transform2D& Transform, const platform::Rect2& Local) {
  // All four corners are needed: once the node is turned, any of them can be the outermost.
  return BoundsOf({Transform.Apply(Local.position), Transform.Apply({Local.End().x, Local.position.y}),
                   Transform.Apply({Local.position.x, Local.End().y}), Transform.Apply(Local.End())});
}

platform::Rect2 BoxOnScreen(const platform::ImageNode& Image) {
  return BoxOnScreen(Image.GetGlobalTransform(), Image.GetRect());
}

PictureUse UseOf(const platform::ImageNode& Image) {
  const platform::Vec2 Scale = ScaleOf(Image.GetGlobalTransform());
  const platform::Vec2 Frame = Image.GetFrameSize();
  return {Frame.x * Scale.x, Frame.y * Scale.y, Image.GetHFrames(), Image.GetVFrames()};
}

// Measures the whole grid, not one frame: four columns each a quarter of the window wide count as
// its full width.
bool CoversWindow(const PictureUse& Use) {
  return Use.FrameWidth * Use.HFrames >= CoversWindowShare * TourWindowWidth &&
         Use.FrameHeight * Use.VFrames >= CoversWindowShare * TourWindowHeight;
}

double ShownAlpha(const platform::CanvasItem& Node) { return Node.GetGlobalModulate().a * Node.GetSelfModulate().a; }

}  // namespace PlaceholderTree
