#pragma once

#include <string>
#include <vector>

#include "Platform/Core/Canvas.h"

namespace platform {

// A canvas that keeps the commands it is given instead of drawing them: for headless checks of
// what the node kinds emit and in which order.
class RecordingCanvas final : public Canvas {
 public:
  enum class Kind { FillRect, Texture, TextRun, Video, Viewport, Polyline };

  struct Command {
    Kind What = Kind::FillRect;
    CanvasState State;
    Rect2 LocalRect;      // rectangle in the item's coordinates (text runs: position and size)
    Rect2 TargetRect;     // its axis-aligned box in target pixels
    Color DrawColor;      // the command's colour times the state's modulate
    const Texture* DrawnTexture = nullptr;
    TextureRegion Region;
    const VideoFrame* DrawnVideo = nullptr;
    const Viewport* DrawnViewport = nullptr;
    std::vector<Vec2> Points;
    bool bClipped = false;
    Rect2 Clip;           // target pixels, when clipped
    const Texture* Mask = nullptr;
  };

  void FillRect(const Rect2& rect, const Color& color) override;
  void DrawTexture(const Texture& texture, const Rect2& rect, const TextureRegion& region,
                   const Color& color) override;
  void DrawTextRun(const Texture& glyphs, Vec2 position, const Color& color) override;
  void DrawVideoFrame(const VideoFrame& frame, const Rect2& rect, const Color& color) override;
  void DrawViewport(const Viewport& viewport, const Rect2& rect) override;
  void DrawPolyline(const std::vector<Vec2>& points, const Color& color, bool bClosed) override;
  void PushClip(const Rect2& rect) override;
  void PopClip() override;
  void PushMask(const Texture& mask, const Rect2& rect, const TextureRegion& region) override;
  void PopMask() override;

  const std::vector<Command>& GetCommands() const { return Commands; }
  void Clear() { Commands.clear(); }

 private:
  Command Begin(Kind kind, const Rect2& localRect, const Color& color) const;

  std::vector<Command> Commands;
  std::vector<Rect2> Clips;
  std::vector<const Texture*> Masks;
};

// The axis-aligned box of a rectangle under a transform.
Rect2 TransformedBox(const Transform2D& transform, const Rect2& rect);
// The overlap of two boxes (an empty size when they do not meet).
Rect2 IntersectBoxes(const Rect2& a, const Rect2& b);

}  // namespace platform
