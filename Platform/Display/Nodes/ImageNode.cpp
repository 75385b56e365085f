/*
 * Shows one cell of a texture's frame grid, with the cell's size and place worked out from the
 * texture at each call.
 */
#include "Platform/Display/Nodes/ImageNode.h"

#include <algorithm>

#include "Platform/Display/Image/Texture.h"

namespace platform {

bool ImageNode::LoadTexture(std::string_view assetPath) {
  ImageTexture = Texture::Load(assetPath);
  return ImageTexture != nullptr;
}

void ImageNode::SetFrameGrid(int hFrames, int vFrames) {
  HFrames = std::max(hFrames, 1);
  VFrames = std::max(vFrames, 1);
  // Clamps the old frame to the new grid: frame 6 of 4 x 2 becomes 1 in 2 x 1.
  SetFrame(Frame);
}

void ImageNode::SetFrame(int frame) { Frame = std::clamp(frame, 0, GetFrameCount() - 1); }

Vec2 ImageNode::GetFrameSize() const {
  if (!ImageTexture) return {};
  return {ImageTexture->GetSize().x / HFrames, ImageTexture->GetSize().y / VFrames};
}

TextureRegion ImageNode::GetFrameRegion() const {
  const Vec2 cell = GetFrameSize();
  // In a 4 x 2 grid, frame 6 is column 2, row 1.
  return {{{cell.x * (Frame % HFrames), cell.y * (Frame / HFrames)}, cell}, bFlipH, bFlipV};
}

void ImageNode::Draw(Canvas& canvas) const {
  if (ImageTexture) canvas.DrawTexture(*ImageTexture, GetRect(), GetFrameRegion(), Color());
}

void AlphaMask::Draw(Canvas& /*canvas*/) const {}

}  // namespace platform
