/*
 * Shapes a drag area as a circle, either from stored relative terms at layout or directly from
 * pixels.
 */
#include "Scripts/Components/Interface/Polygon/CircularDragComponent.h"

#include <utility>

CircularDragComponent::CircularDragComponent(platform::Ref<Base2D> Screen, DragHandler Handler, const std::string& ID)
    : PolygonDragComponent(NodePrefix, std::move(Screen), std::move(Handler), ID) {}

void CircularDragComponent::SetupPositionOfCircle(platform::Vec2 Centre, double Radius) {
  bUsesConstraints = false;
  ComponentPolygonCenter = Centre;
  CircleRadius = Radius;
}

void CircularDragComponent::SetSizeAndPositionOfCircle(platform::Vec2 Point, double Radius) {
  // Does not write CircleRadius, so a later LayOutShape still starts from the radius given to
  // SetupPositionOfCircle.
  SetCircleShape(Point, Radius, NumSteps);
}

void CircularDragComponent::LayOutShape(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  LayOutCircle(CircleRadius, NumSteps, bShouldUpdatePosition, bShouldUpdateScale);
}
