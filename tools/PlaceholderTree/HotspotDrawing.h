#pragma once

#include <vector>

#include "Platform/Core/Math.h"
#include "Platform/Display/Image/Image.h"
#include "tools/PlaceholderTree/HotspotMarks.h"
#include "tools/PlaceholderTree/PlaceholderPictures.h"

// The areas standing on a ground picture, drawn where the game shows them: each outline in its
// kind's colour along the inside of its edge, then each ID in the same colour where the label
// placement puts it, clear of the names already written (Taken) and, where it can, of the names
// the pictures laid over the ground write there and of those pictures.
namespace PlaceholderTree {

void DrawHotspots(platform::Image& Picture, const PictureOrder& Ground, const std::vector<PixelBox>& Taken,
                  const LabelFont& Font);

// The pixels of the shape (vertices in pixels) that lie inside it within Thickness of its edge.
void OutlineShape(platform::Image& Picture, const std::vector<platform::Vec2>& Vertices, double Thickness,
                  const Rgb& Colour);

}  // namespace PlaceholderTree
