#pragma once

#include <functional>
#include <vector>

#include "Platform/Core/CanvasItem.h"

namespace platform {

// A pickable polygon (in its own local space, which lives in its viewport's canvas). It receives
// only the pointer events no input receiver consumed, when the point lies inside the polygon.
class PickShape : public Node2D {
 public:
  using Node2D::Node2D;

  const std::vector<Vec2>& GetPolygon() const { return Polygon; }
  void SetPolygon(std::vector<Vec2> polygon) { Polygon = std::move(polygon); }
  bool IsEnabled() const { return bEnabled; }
  void SetEnabled(bool enabled) { bEnabled = enabled; }

  bool HasWindowPoint(Vec2 windowPoint) const;
  void SetOnInput(std::function<void(InputEvent&)> onInput) { OnInput = std::move(onInput); }

 protected:
  void EnterTree() override;
  void ExitTree() override;

 private:
  friend class SceneTree;
  std::vector<Vec2> Polygon;
  bool bEnabled = true;
  std::function<void(InputEvent&)> OnInput;
};

bool PolygonHasPoint(const std::vector<Vec2>& polygon, Vec2 point);

}  // namespace platform
