#pragma once

#include <string>
#include <vector>

#include "Platform/Core/PickShape.h"
#include "Platform/Display/Nodes/PickPolygon.h"
#include "Scripts/Components/Interface/InterfaceComponent.h"

// The base of tap and drag areas whose hit shape is a polygon. The shape is never drawn; it
// receives the pointer events no component consumed, and an area answers a press only when its
// shape is the top-most one under it, by global draw order.
class PolygonComponent : public InterfaceComponent {
 public:
  // Position placement: the node's place as a relative point of the virtual screen and the
  // vertices as relative widths and heights. Places nothing.
  void SetupPositionOfPolygon(platform::Vec2 Centre, std::vector<platform::Vec2> Vertices);
  // The shape becomes the pixel vertices (relative to the node) and the node goes to the pixel
  // point (on the drawing surface when bIsGlobalTransform); followers stay where they are.
  void SetSizeAndPositionOfPolygon(platform::Vec2 Point, std::vector<platform::Vec2> Vertices);
  // Nothing with custom placement; otherwise lays the shape out from its relative terms.
  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  void SetComponentName(const std::string& Name) override;
  // Also disable and re-enable the hit shape.
  void LockInteraction() override;
  void UnlockInteraction() override;

  // The index of the hit drawn above all others; -1, with one log line, for no hits.
  int GetTopMostHitResultIndex(const std::vector<platform::Ref<platform::PickShape>>& Hits) const;

  // The pickable area with the hit polygon, vertices in pixels relative to the node.
  platform::Ref<platform::PickPolygon> StaticCollision;
  std::vector<platform::Vec2> VertexPosition;
  platform::Vec2 ComponentPolygonCenter;

 protected:
  PolygonComponent(std::string PassedNodePrefix, platform::Ref<Base2D> Screen, const std::string& ID);

  // The layout step of ResizeComponent; circles replace it.
  virtual void LayOutShape(bool bShouldUpdatePosition, bool bShouldUpdateScale);
  // A pointer event that no component consumed, inside the shape.
  virtual void OnShapeInput(platform::InputEvent& Event) = 0;
  // Whether this component's shape is the top-most shape under the point.
  bool IsTopMostShapeAt(platform::Vec2 Point) const;

  // Circles: the shape becomes the regular polygon of NumSteps vertices at the pixel radius from
  // the node's origin, the first on the x axis, and the node goes to the point. Fewer than three
  // sides or a radius that is not positive log one line and change nothing.
  void SetCircleShape(platform::Vec2 Point, double Radius, int NumSteps);

 private:
  std::string NodePrefix;
};
