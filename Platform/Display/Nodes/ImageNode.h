#pragma once

#include <memory>
#include <string_view>

#include "Platform/Core/Canvas.h"
#include "Platform/Core/CanvasItem.h"

namespace platform {

class Texture;

// A textured picture drawn from its top-left corner, moved by its offset (in its own unscaled
// pixels), optionally mirrored. A sprite sheet is the same picture cut into a grid of
// HFrames x VFrames cells; frames are numbered row by row from 0 and one frame is shown.
class ImageNode : public Node2D {
 public:
  explicit ImageNode(std::string name = "ImageNode") : Node2D(std::move(name)) {}

  const std::shared_ptr<Texture>& GetTexture() const { return ImageTexture; }
  void SetTexture(std::shared_ptr<Texture> texture) { ImageTexture = std::move(texture); }
  // Loads from the asset tree; on failure (one log line) the node shows nothing. False then.
  bool LoadTexture(std::string_view assetPath);

  Vec2 GetOffset() const { return Offset; }
  void SetOffset(Vec2 offset) { Offset = offset; }
  bool IsFlippedH() const { return bFlipH; }
  void SetFlipH(bool flip) { bFlipH = flip; }
  bool IsFlippedV() const { return bFlipV; }
  void SetFlipV(bool flip) { bFlipV = flip; }

  // At least one cell each way; the frame is kept within the cells.
  void SetFrameGrid(int hFrames, int vFrames);
  int GetHFrames() const { return HFrames; }
  int GetVFrames() const { return VFrames; }
  int GetFrameCount() const { return HFrames * VFrames; }
  int GetFrame() const { return Frame; }
  void SetFrame(int frame);

  // One cell's size in texture pixels ((0, 0) without a texture).
  Vec2 GetFrameSize() const;
  // The shown cell in texture pixels, with the mirroring.
  TextureRegion GetFrameRegion() const;
  // The drawn rectangle in local coordinates: the offset and one cell's size.
  Rect2 GetRect() const { return {Offset, GetFrameSize()}; }

  void Draw(Canvas& canvas) const override;

 private:
  std::shared_ptr<Texture> ImageTexture;
  Vec2 Offset;
  bool bFlipH = false;
  bool bFlipV = false;
  int HFrames = 1;
  int VFrames = 1;
  int Frame = 0;
};

// An image whose picture is not drawn: its children are drawn only where the picture is opaque.
class AlphaMask : public ImageNode {
 public:
  static constexpr NodeKind StaticKind = NodeKind::AlphaMask;

  explicit AlphaMask(std::string name = "AlphaMask") : ImageNode(std::move(name)) { AddKind(StaticKind); }
  void Draw(Canvas& canvas) const override;
};

}  // namespace platform
