#pragma once

#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Math.h"
#include "Platform/Display/Nodes/ImageNode.h"
#include "tools/PlaceholderTree/PlaceholderTour.h"

// Where the nodes of a tour's screens lie on the window, and how large and opaque they show.
namespace PlaceholderTree {

platform::Vec2 ScaleOf(const platform::Transform2D& Transform);
// The smallest box holding the points; an empty box at the origin for none.
platform::Rect2 BoundsOf(const std::vector<platform::Vec2>& Points);
// The box a rectangle of a node's own space covers on screen (turned ones by their bounds).
platform::Rect2 BoxOnScreen(const platform::Transform2D& Transform, const platform::Rect2& Local);
platform::Rect2 BoxOnScreen(const platform::ImageNode& Image);
// The size one frame of the picture is drawn at, and its grid.
PictureUse UseOf(const platform::ImageNode& Image);
bool CoversWindow(const PictureUse& Use);
// Its own alpha times its ancestors'.
double ShownAlpha(const platform::CanvasItem& Node);

}  // namespace PlaceholderTree
