#pragma once

#include "Platform/Core/CanvasItem.h"

namespace platform {

// A rectangle filled with one colour, opaque black until told otherwise.
class ColorRect : public Control {
 public:
  explicit ColorRect(std::string name = "ColorRect") : Control(std::move(name)) {}

  const Color& GetColor() const { return FillColor; }
  void SetColor(const Color& color) { FillColor = color; }

  void Draw(Canvas& canvas) const override;

 private:
  Color FillColor{0.0, 0.0, 0.0, 1.0};
};

// A plain control that clips its children to its rectangle.
class ClipControl : public Control {
 public:
  explicit ClipControl(std::string name = "ClipControl") : Control(std::move(name)) { SetClipContents(true); }
};

}  // namespace platform
