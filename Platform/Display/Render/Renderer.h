#pragma once

#include <memory>

#include "Platform/Display/Image/Image.h"

namespace platform {

class SceneTree;
class Viewport;

// Draws the scene tree once per frame: first every off-screen viewport into its own picture,
// then the window's canvas, where viewport containers show those pictures.
class Renderer {
 public:
  virtual ~Renderer() = default;

  // False for the null renderer of headless runs, which draws nothing.
  virtual bool IsDrawing() const = 0;
  virtual void DrawFrame(SceneTree& tree) = 0;
  // The viewport's last drawn picture at the viewport's size, rows top to bottom. The null
  // renderer has none and answers an all-zero picture of that size, so callers run unchanged.
  virtual Image CaptureViewport(const Viewport& viewport) = 0;

  // The process's renderer: the null renderer until a drawing one is set; null restores it.
  static Renderer& Get();
  static void Set(std::unique_ptr<Renderer> renderer);
};

class NullRenderer final : public Renderer {
 public:
  bool IsDrawing() const override { return false; }
  void DrawFrame(SceneTree& /*tree*/) override {}
  Image CaptureViewport(const Viewport& viewport) override;
};

}  // namespace platform
