#pragma once

#include "Platform/Core/PickShape.h"

namespace platform {

// A pickable polygon that can show its outline, for checking hit shapes against the art.
class PickPolygon : public PickShape {
 public:
  explicit PickPolygon(std::string name = "PickPolygon") : PickShape(std::move(name)) {}

  bool IsDebugDrawn() const { return bDebugDraw; }
  void SetDebugDraw(bool draw) { bDebugDraw = draw; }
  void SetDebugColor(const Color& color) { DebugColor = color; }

  void Draw(Canvas& canvas) const override;

 private:
  bool bDebugDraw = false;
  Color DebugColor{1.0, 0.0, 1.0, 0.8};
};

}  // namespace platform
