#pragma once

#include <GLES3/gl3.h>

#include <vector>

#include "Platform/Core/Canvas.h"

namespace platform {

class GlRenderer;

namespace gl {
class Program;
enum class SourceKind;
}

// Draws canvas commands into the bound framebuffer of the given pixel size.
class GlCanvas final : public Canvas {
 public:
  GlCanvas(GlRenderer& renderer, int width, int height) : Owner(renderer), Width(width), Height(height) {}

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

 private:
  struct Mask {
    GLuint Texture = 0;
    float FromCanvas[9] = {};
    float UvRect[4] = {};
  };
  // The texture's mapping for a draw: uv = Origin + local * Extent, local 0..1 over the quad.
  struct UvMap {
    float Origin[2];
    float Extent[2];
  };
  // What a quad samples: one picture texture, or a video frame's luma and chroma planes.
  struct Sampled {
    gl::SourceKind Kind;
    GLuint Textures[3];
  };
  static Sampled Picture(GLuint texture);

  // One textured quad: `localRect` in the item's coordinates, `quadLocal` the part of the whole
  // drawn rectangle (0..1) it covers.
  void DrawQuad(const Rect2& localRect, const Rect2& quadLocal, const Sampled& source, const UvMap& uv,
                const Color& color);
  // True when drawing in this colour would change no pixel of the target.
  bool LeavesTargetAlone(const Color& color) const;
  const gl::Program& Begin(const Sampled& source, const UvMap& uv, const Color& color);
  bool ApplyClip();

  GlRenderer& Owner;
  int Width;
  int Height;
  std::vector<Rect2> Clips;
  std::vector<Mask> Masks;
};

}  // namespace platform
