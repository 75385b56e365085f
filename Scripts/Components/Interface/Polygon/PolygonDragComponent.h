#pragma once

#include <limits>
#include <string>

#include "Scripts/Components/Interface/Polygon/PolygonComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"
#include "Scripts/Components/Interface/Rect/DragMotion.h"

// A drag area of polygon shape. A press on the shape, while it is the top-most shape there,
// starts the drag; motions and the release arrive through the general input delivery. The
// handler runs before the component's own move, so it sees the position before the movement.
// In rotation mode the drag turns the component about its position and reports the change of
// angle in radians instead.
//
// As for drag rectangles, a lock that comes during a drag drops its motions while it lasts and
// its release still reports "end"; only the pointer that started the drag moves or ends it.
class PolygonDragComponent : public PolygonComponent {
 public:
  static constexpr const char* NodePrefix = "PolygonDrag_";

  PolygonDragComponent(platform::Ref<Base2D> Screen, DragHandler Handler, const std::string& ID);

  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  // ComponentPolygonCenter becomes the relative point of the node's position.
  void UpdatePositionOfComponent() override;
  // As for drag rectangles: constraints of the virtual screen, converted at once.
  void SetupRectBounds(const Vector4QVL& Constraints);
  void UpdateBounds();
  void SetAsRotatingComponent();

  DragHandler FunctionRefSave;
  bool bShouldBringToFront = true;
  bool bShouldMoveOnDrag = true;
  bool bShouldIgnoreOvershooting = false;
  Vector4QVL RectBounds{0.0, 1.0, 0.0, 1.0};
  // Pixels (left, top, right, bottom); unlimited until the first conversion.
  Vector4QVL RectBoundsAbs{std::numeric_limits<double>::lowest(), std::numeric_limits<double>::lowest(),
                           std::numeric_limits<double>::max(), std::numeric_limits<double>::max()};
  bool bUseAsRotation = false;
  // Rotation mode: the pointer's angle at the press minus the rotation then (radians).
  double RotationAdjusment = 0.0;
  bool bIsDragging = false;
  platform::Vec2 OvershotAmount;

 protected:
  PolygonDragComponent(std::string PassedNodePrefix, platform::Ref<Base2D> Screen, DragHandler Handler,
                       const std::string& ID);

  void EnterTree() override;
  void Input(platform::InputEvent& Event) override;
  void OnShapeInput(platform::InputEvent& Event) override;

 private:
  void StartDrag(platform::InputEvent& Event);
  void MoveDrag(const platform::InputEvent& Event);
  void EndDrag(platform::InputEvent& Event, bool bResetOvershoot);
  // The pointer's angle seen from the component's place, radians.
  double GetPointerAngle(platform::Vec2 Pointer) const;

  platform::Vec2 PreviousPointerPosition;
  platform::Vec2 PreviousComponentPosition;
  // DragMotion::PointerOf the press that started the drag.
  int DraggingPointer = DragMotion::MousePointer;
};
