#pragma once

#include <memory>
#include <vector>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Math.h"

namespace platform {

class Material;
class Texture;
class VideoFrame;
class Viewport;

// The part of a texture a draw takes, in texture pixels, and how it is mirrored.
struct TextureRegion {
  Rect2 Source;  // an empty size means the whole texture
  bool bFlipH = false;
  bool bFlipV = false;
};

// What the renderer hands the canvas for the item being drawn.
struct CanvasState {
  Transform2D Transform;  // item-local to target pixels
  Color Modulate;         // inherited modulate times the item's own tint
  BlendMode Blend = BlendMode::Mix;
  const Material* ItemMaterial = nullptr;  // null: plain drawing
};

// The sink of draw commands. Node kinds emit their drawing into it in their own local coordinates;
// the renderer sets the state (transform, modulate, blend, material) before each item and supplies
// the clips and the mask of its ancestors. Implementations: the GL canvas, and a recording canvas.
class Canvas {
 public:
  virtual ~Canvas() = default;

  void SetState(const CanvasState& state) { State = state; }
  const CanvasState& GetState() const { return State; }

  // A filled rectangle; `color` multiplies with the state's modulate.
  virtual void FillRect(const Rect2& rect, const Color& color) = 0;
  // A texture region stretched over `rect`, tinted by `color` and the modulate.
  virtual void DrawTexture(const Texture& texture, const Rect2& rect, const TextureRegion& region,
                           const Color& color) = 0;
  // A text run already laid out and rasterised into white glyphs on transparency (`glyphs`),
  // its top-left corner at `position`, drawn in `color`.
  virtual void DrawTextRun(const Texture& glyphs, Vec2 position, const Color& color) = 0;
  // A decoded video frame stretched over `rect`, tinted by `color` and the modulate.
  virtual void DrawVideoFrame(const VideoFrame& frame, const Rect2& rect, const Color& color) = 0;
  // The last picture of an off-screen viewport stretched over `rect`.
  virtual void DrawViewport(const Viewport& viewport, const Rect2& rect) = 0;
  // An outline (debug shapes).
  virtual void DrawPolyline(const std::vector<Vec2>& points, const Color& color, bool bClosed) = 0;

  // Later draws are clipped to the window-axis-aligned box of `rect` under the current transform,
  // intersected with the clips already pushed. Pops match pushes.
  virtual void PushClip(const Rect2& rect) = 0;
  virtual void PopClip() = 0;
  // Later draws show only where the mask texture region, laid over `rect` under the current
  // transform, is opaque; nothing shows outside it. The innermost mask applies.
  virtual void PushMask(const Texture& mask, const Rect2& rect, const TextureRegion& region) = 0;
  virtual void PopMask() = 0;

 private:
  CanvasState State;
};

}  // namespace platform
