/*
 * Places a circular tap area in two ways: a stored centre and radius that each layout reads again,
 * or a pixel point and radius turned into a shape at once, which leaves CircleRadius as it was.
 */
#include "Scripts/Components/Interface/Polygon/CircularTapComponent.h"

#include <utility>

CircularTapComponent::CircularTapComponent(platform::Ref<Base2D> Screen, TapHandler Handler, const std::string& ID)
    : PolygonTapComponent(NodePrefix, std::move(Screen), std::move(Handler), ID) {}

void CircularTapComponent::SetupPositionOfCircle(platform::Vec2 Centre, double Radius) {
  bUsesConstraints = false;
  ComponentPolygonCenter = Centre;
  CircleRadius = Radius;
}

void CircularTapComponent::SetSizeAndPositionOfCircle(platform::Vec2 Point, double Radius) {
  SetCircleShape(Point, Radius, NumSteps);
}

void CircularTapComponent::LayOutShape(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  LayOutCircle(CircleRadius, NumSteps, bShouldUpdatePosition, bShouldUpdateScale);
}
