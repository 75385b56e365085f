#pragma once

#include "Platform/Core/CanvasItem.h"

namespace platform {

// An off-screen 2D canvas of its own size. Its descendants draw into it, not into the window;
// a ViewportContainer parent shows the picture stretched over the container's rectangle.
class Viewport : public Node {
 public:
  static constexpr NodeKind StaticKind = NodeKind::Viewport;

  explicit Viewport(std::string name = "Node") : Node(std::move(name)) { AddKind(StaticKind); }

  Vec2 GetSize() const { return Size; }
  void SetSize(Vec2 size) { Size = size; }
  bool IsPickingEnabled() const { return bPicking; }
  void SetPickingEnabled(bool enabled) { bPicking = enabled; }

  // From the viewport's canvas to window pixels (through the container, when there is one).
  Transform2D GetWindowTransform() const;

 private:
  Vec2 Size{1.0, 1.0};
  bool bPicking = true;
};

// Shows the picture of its child viewports over its own rectangle.
class ViewportContainer : public Control {
 public:
  static constexpr NodeKind StaticKind = NodeKind::ViewportContainer;

  explicit ViewportContainer(std::string name = "Node") : Control(std::move(name)) { AddKind(StaticKind); }
};

}  // namespace platform
