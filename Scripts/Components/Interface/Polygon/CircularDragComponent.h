#pragma once

#include <string>
#include <utility>

#include "Scripts/Components/Interface/Polygon/CircularShape.h"
#include "Scripts/Components/Interface/Polygon/PolygonDragComponent.h"

// A polygon drag area whose shape is a regular polygon of NumSteps sides around its node.
class CircularDragComponent : public CircularShape<PolygonDragComponent> {
 public:
  static constexpr const char* NodePrefix = "CircleDrag_";

  CircularDragComponent(platform::Ref<Base2D> Screen, DragHandler Handler, const std::string& ID)
      : CircularShape(NodePrefix, std::move(Screen), std::move(Handler), ID) {}
};
