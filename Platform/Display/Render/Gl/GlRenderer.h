#pragma once

#include <GLES3/gl3.h>

#include <map>
#include <memory>

#include "Platform/Core/Math.h"
#include "Platform/Display/Render/Gl/GlPrograms.h"
#include "Platform/Display/Render/Gl/GlTextures.h"
#include "Platform/Display/Render/Gl/GlVideoPlanes.h"
#include "Platform/Display/Render/Renderer.h"

struct SDL_Window;

namespace platform {

class GlCanvas;
class Node;

// The OpenGL ES 3.0 renderer. Each frame it draws every off-screen viewport into a picture of
// its own size, then the window's canvas, and presents it.
class GlRenderer final : public Renderer {
 public:
  // Makes a GL context on the window. `maxTextureSize` above 0 caps the texture size below the
  // GPU's (tests use it to check the splitting of large pictures). Null, logged, on failure.
  static std::unique_ptr<GlRenderer> Create(SDL_Window* window, int maxTextureSize = 0);
  ~GlRenderer() override;

  bool IsDrawing() const override { return true; }
  void DrawFrame(SceneTree& tree) override;  // Render, then Present
  Image CaptureViewport(const Viewport& viewport) override;

  void Render(SceneTree& tree);
  void Present();
  // The window's picture of the last Render (before Present), rows top to bottom.
  Image ReadWindowPixels();
  // Rebuilds every GPU object, as needed after the context was lost; pictures read from the asset
  // tree are read again.
  void RecoverLostContext();

  void SetClearColor(const Color& color) { ClearColor = color; }
  int GetMaxTextureSize() const { return Textures.GetMaxTextureSize(); }
  int GetTextureUploadCount() const { return Textures.GetUploadCount(); }
  int GetVideoFrameUploadCount() const { return VideoPlanes.GetUploadCount(); }
  // Decoded bytes the GPU holds now: the textures, the viewports' pictures and the screen copy.
  uint64_t GetGpuBytes() const;

 private:
  friend class GlCanvas;

  struct Target {
    GLuint Framebuffer = 0;
    GLuint ColorTexture = 0;
    int Width = 0;
    int Height = 0;
    std::weak_ptr<void> Owner;
  };

  GlRenderer(SDL_Window* window, void* context, int maxTextureSize);
  void CreateObjects();
  void ForgetObjects();
  Target& TargetFor(const Viewport& viewport);
  const Target* FindTarget(const Viewport& viewport) const;
  void DrawCanvas(Node& canvasRoot, GLuint framebuffer, int width, int height);
  GLuint ScreenCopy(int width, int height);

  SDL_Window* Window;
  void* Context;
  Color ClearColor{0.0, 0.0, 0.0, 1.0};
  gl::TextureStore Textures;
  gl::VideoPlaneStore VideoPlanes;
  gl::ProgramStore Programs;
  GLuint VertexArray = 0;
  GLuint VertexBuffer = 0;
  GLuint White = 0;
  GLuint ScreenTexture = 0;
  int ScreenWidth = 0;
  int ScreenHeight = 0;
  std::map<const Viewport*, Target> Targets;
};

}  // namespace platform
