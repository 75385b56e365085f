#pragma once

#include <string>
#include <utility>

#include "Scripts/Components/Interface/Polygon/CircularShape.h"
#include "Scripts/Components/Interface/Polygon/PolygonTapComponent.h"

// A polygon tap area whose shape is a regular polygon of NumSteps sides around its node.
class CircularTapComponent : public CircularShape<PolygonTapComponent> {
 public:
  static constexpr const char* NodePrefix = "CircleTap_";

  CircularTapComponent(platform::Ref<Base2D> Screen, TapHandler Handler, const std::string& ID)
      : CircularShape(NodePrefix, std::move(Screen), std::move(Handler), ID) {}
};
