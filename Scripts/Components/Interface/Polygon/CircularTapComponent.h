#pragma once

#include <string>

#include "Scripts/Components/Interface/Polygon/PolygonTapComponent.h"

// A polygon tap area whose shape is a regular polygon of NumSteps sides around its node.
class CircularTapComponent : public PolygonTapComponent {
 public:
  static constexpr const char* NodePrefix = "CircleTap_";

  CircularTapComponent(platform::Ref<Base2D> Screen, TapHandler Handler, const std::string& ID);

  // Position placement: the centre as a relative point, the radius as a fraction of the virtual
  // width. Places nothing.
  void SetupPositionOfCircle(platform::Vec2 Centre, double Radius);
  // The circle in pixels; screens that place it themselves call this on every resize.
  void SetSizeAndPositionOfCircle(platform::Vec2 Point, double Radius);

  int NumSteps = 32;
  double CircleRadius = 0.0;

 protected:
  void LayOutShape(bool bShouldUpdatePosition, bool bShouldUpdateScale) override;
};
