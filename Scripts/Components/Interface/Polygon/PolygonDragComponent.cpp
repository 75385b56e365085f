/*
 * Moves or turns a polygon area with one pointer and reports the steps to a handler. OnShapeInput
 * takes the press on the shape and calls StartDrag; after that Input follows the same pointer even
 * outside the polygon, until EndDrag. bIsDragging and DraggingPointer tie the two entry points
 * together. After each handler call the code returns at once when InvokeHandler answers false,
 * because the component may be gone by then.
 */
#include "Scripts/Components/Interface/Polygon/PolygonDragComponent.h"

#include <cmath>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/DragMotion.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::InputEvent;
using platform::Vec2;

PolygonDragComponent::PolygonDragComponent(platform::Ref<Base2D> Screen, DragHandler Handler, const std::string& ID)
    : PolygonDragComponent(NodePrefix, std::move(Screen), std::move(Handler), ID) {}

PolygonDragComponent::PolygonDragComponent(std::string PassedNodePrefix, platform::Ref<Base2D> Screen,
                                           DragHandler Handler, const std::string& ID)
    : PolygonComponent(std::move(PassedNodePrefix), std::move(Screen), ID), FunctionRefSave(std::move(Handler)) {
  SetProcessInput(true);
}

void PolygonDragComponent::EnterTree() {
  PolygonComponent::EnterTree();
  // Entering the tree resets RectBounds to the full range, so narrower bounds have to be set after
  // that.
  SetupRectBounds({0.0, 1.0, 0.0, 1.0});
}

void PolygonDragComponent::ResizeComponent(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  // The base makes the same check, but its return only leaves the base method; without this one
  // UpdateBounds would still run.
  if (bDoesUseCustomPlacement) return;
  PolygonComponent::ResizeComponent(bShouldUpdatePosition, bShouldUpdateScale);
  // RectBoundsAbs is in pixels derived from the relative RectBounds, so it is converted again with
  // each layout.
  UpdateBounds();
}

void PolygonDragComponent::UpdatePositionOfComponent() {
  const ScreenManager* Manager = RequireScreenManager("UpdatePositionOfComponent");
  if (Manager == nullptr) return;
  const ScreenBiases Biases = GetOwnerBiases();
  ComponentPolygonCenter = Manager->GetLeadingTopForXY(GetComponentPosition(), bIsUIComponent, Biases.XBias,
                                                       Biases.YBias, Biases.ShiftX, Biases.ShiftY);
}

// Zero has no reciprocal, so Y and W must be above zero; the negated tests refuse NaN as well. A Y
// of 2.0 stands for a right edge at 0.5. Refused constraints leave both the relative and the pixel
// bounds unchanged.
void PolygonDragComponent::SetupRectBounds(const Vector4QVL& Constraints) {
  // The right and bottom edges are stored as reciprocals.
  if (!(Constraints.Y > 0.0) || !(Constraints.W > 0.0)) {
    platform::Log::Line("ERROR: invalid bounds constraints in SetupRectBounds for " + GetName());
    return;
  }
  RectBounds = Constraints;
  UpdateBounds();
}

void PolygonDragComponent::UpdateBounds() {
  const ScreenManager* Manager = RequireScreenManager("UpdateBounds");
  if (Manager == nullptr) return;
  const ScreenBiases Biases = GetOwnerBiases();
  RectBoundsAbs =
      Manager->GetBoundingBoxForConstraints(RectBounds, Biases.XBias, Biases.YBias, Biases.ShiftX, Biases.ShiftY);
}

void PolygonDragComponent::SetAsRotatingComponent() {
  bUseAsRotation = true;
  RotationAdjusment = 0.0;
}

double PolygonDragComponent::GetPointerAngle(Vec2 Pointer) const {
  // Pointers come in window pixels, so the component's place is taken there too.
  const Vec2 Offset = Pointer - GetGlobalPosition();
  // The result lies between -pi and pi, and is 0 when the pointer is exactly on the component's
  // position.
  return std::atan2(Offset.y, Offset.x);
}

void PolygonDragComponent::OnShapeInput(InputEvent& Event) {
  if (IsInteractionLocked()) return;
  if (!bIsDragging) {
    if (CheckIfEventWasPressed(Event) && IsTopMostShapeAt(Event.Position)) StartDrag(Event);
    return;
  }
  // Another button of the dragging pointer ends the drag; motions are the drag's own and pass
  // through here unconsumed, and other fingers are not the drag's.
  if ((Event.IsPress() || Event.IsRelease()) && DragMotion::PointerOf(Event) == DraggingPointer) EndDrag(Event, false);
}

void PolygonDragComponent::Input(InputEvent& Event) {
  if (!bIsDragging || !Event.HasPosition() || DragMotion::PointerOf(Event) != DraggingPointer) return;
  if (CheckIfEventWasReleased(Event)) {
    EndDrag(Event, true);
  } else if (CheckIfEventWasDragged(Event) && !IsInteractionLocked()) {
    // Motions under a lock are dropped, so the first one after it is measured from the last one
    // the drag saw.
    MoveDrag(Event);
  }
}

void PolygonDragComponent::StartDrag(InputEvent& Event) {
  bIsDragging = true;
  DraggingPointer = DragMotion::PointerOf(Event);
  Event.bHandled = true;
  DragPayload Payload;
  if (bUseAsRotation) {
    // Keeps the angle between pointer and component, so the first motion does not make it jump. In
    // degrees: a press at 90 with the component at 30 stores 60; moving the pointer to 100 then
    // gives a new rotation of 40 and a reported change of 10.
    RotationAdjusment = GetPointerAngle(Event.Position) - platform::DegToRad(GetComponentRotation(false));
    Payload = DragPayload::FromAngle(0.0);
  } else {
    Payload = DragPayload::FromMovement({});
    PreviousComponentPosition = GetComponentPosition();
    OvershotAmount = {};
  }
  // The handler may have freed this component, so a false answer means that no member may be
  // touched below.
  if (!InvokeHandler(*this, FunctionRefSave, ComponentID, std::string(DragEvent::Start), Payload)) return;
  PreviousPointerPosition = Event.Position;
  if (bShouldBringToFront) RaiseComponent();
}

void PolygonDragComponent::MoveDrag(const InputEvent& Event) {
  if (bUseAsRotation) {
    const double NewAngle = GetPointerAngle(Event.Position) - RotationAdjusment;
    // The rotation is read back from the component for each motion, so a turn made elsewhere in
    // between enters the reported change.
    const double Change = NewAngle - platform::DegToRad(GetComponentRotation(false));
    if (!InvokeHandler(*this, FunctionRefSave, ComponentID, std::string(DragEvent::Moved),
                       DragPayload::FromAngle(Change))) {
      return;
    }
    SetComponentRotation(platform::RadToDeg(NewAngle));
    return;
  }

  const Vec2 Position = GetComponentPosition();
  const Vec2 Bounded = DragMotion::LimitByBounds(Position, Event.Position - PreviousPointerPosition, RectBoundsAbs,
                                                 Event.Position, PreviousPointerPosition);
  const Vec2 Applied = bShouldIgnoreOvershooting ? Bounded : DragMotion::ApplyOvershoot(OvershotAmount, Bounded);
  if (!InvokeHandler(*this, FunctionRefSave, ComponentID, std::string(DragEvent::Moved),
                     DragPayload::FromMovement(Applied))) {
    return;
  }
  if (bShouldMoveOnDrag) SetComponentToPositionByDeltaPos(Applied);
  if (!bShouldIgnoreOvershooting) {
    const Vec2 Now = GetComponentPosition();
    // Collects the gap between where the bounded movement should have led and where the component
    // really is. On one axis, from 100 with a bounded movement of 30 the target is 130; if the
    // component stands at 120, -10 is added. The position is read back after the handler and the
    // move, so a shift made by the handler counts too, and with bShouldMoveOnDrag off an unmoved
    // component adds the whole movement, negated.
    OvershotAmount += Now - (PreviousComponentPosition + Bounded);
    PreviousComponentPosition = Now;
  }
}

void PolygonDragComponent::EndDrag(InputEvent& Event, bool bResetOvershoot) {
  // Cleared before the handler runs, so the handler already sees the drag as finished and the flag
  // is right even if it returns early.
  bIsDragging = false;
  Event.bHandled = true;
  const DragPayload Payload = bUseAsRotation ? DragPayload::FromAngle(0.0) : DragPayload::FromMovement({});
  if (!InvokeHandler(*this, FunctionRefSave, ComponentID, std::string(DragEvent::End), Payload)) return;
  // The next layout keeps the places the drag gave.
  UpdatePositionOfComponent();
  // Only the release seen by Input resets the sum; a drag ended by another button keeps it until
  // the next StartDrag in movement mode clears it.
  if (bResetOvershoot) OvershotAmount = {};
  ForEachTethered("UpdatePositionOfComponent", [](BaseComponent& Follower) { Follower.UpdatePositionOfComponent(); });
}
