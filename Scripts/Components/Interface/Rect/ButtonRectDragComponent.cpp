/*
 * Turns the events of a mouse or of up to two fingers into a drag that the handler hears of as
 * start, moved and end. Input picks a finger slot and passes the event to StartDrag, MoveDrag or
 * EndDrag; under a lock InputWhileLocked takes over. A slot holds the state of one pointer, while
 * the overshoot, the pinch distance and the previous pointer position are shared by both fingers.
 * Where InvokeHandler returns false, the calling method returns at once and touches no member
 * afterwards.
 */
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"

#include <algorithm>
#include <utility>

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/DragMotion.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/ScreenManager.h"

using platform::InputEvent;
using platform::Vec2;

ButtonRectDragComponent::ButtonRectDragComponent(platform::Ref<Base2D> Screen, DragHandler Handler,
                                                 const std::string& ID)
    : ButtonRectComponent(std::move(Screen), ID), FunctionRefSave(std::move(Handler)) {}

void ButtonRectDragComponent::EnterTree() {
  ButtonRectComponent::EnterTree();
  // Puts the full range back on entering the tree, so bounds given earlier are replaced and other
  // bounds have to be set after this.
  SetupRectBounds({0.0, 1.0, 0.0, 1.0});
}

void ButtonRectDragComponent::SetupRectBounds(const Vector4QVL& Constraints) {
  // The right and bottom edges are stored as reciprocals.
  if (!(Constraints.Y > 0.0) || !(Constraints.W > 0.0)) {
    platform::Log::Line("ERROR: invalid bounds constraints in SetupRectBounds for " + GetName());
    // The bounds of the last valid call stay in force. The negated test also turns away NaN, for
    // which no greater-than test holds.
    return;
  }
  RectBounds = Constraints;
  UpdateBounds();
}

// RectBounds keeps right in Y and bottom in W, while the pixel result has right in Z and bottom in
// W. Without a manager the previous pixel bounds stay.
void ButtonRectDragComponent::UpdateBounds() {
  const ScreenManager* Manager = RequireScreenManager("UpdateBounds");
  if (Manager == nullptr) return;
  const ScreenBiases Biases = GetOwnerBiases();
  RectBoundsAbs =
      Manager->GetBoundingBoxForConstraints(RectBounds, Biases.XBias, Biases.YBias, Biases.ShiftX, Biases.ShiftY);
}

void ButtonRectDragComponent::ResizeComponent(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  ButtonRectComponent::ResizeComponent(bShouldUpdatePosition, bShouldUpdateScale);
  UpdateBounds();
}

void ButtonRectDragComponent::ResetAllDragData() {
  for (FingerSlot& Slot : FingerSlots) Slot = FingerSlot();
  NumDraggingFingers = 0;
}

bool ButtonRectDragComponent::IsTouchOnTouchScreen(const InputEvent& Event) const {
  const DeviceManager* Device = DeviceManagerRef.Get();
  return Event.IsTouch() && Device != nullptr && Device->bTouchScreenIsAvailable;
}

void ButtonRectDragComponent::Input(InputEvent& Event) {
  if (IsInteractionLocked()) {
    InputWhileLocked(Event);
    return;
  }
  // Without multitouch slot 0 serves whichever pointer pressed: finger 3 drags in slot 0 with
  // Pointer 3, and the pointer test below keeps the others out.
  int Slot = 0;
  if (bShouldUseMultitouch && Event.IsTouch()) {
    if (Event.Finger < 0 || Event.Finger >= MaxDraggingFingers) {
      // Two fingers at most: a further one is taken and ignored, dragging or not.
      Event.bHandled = true;
      return;
    }
    Slot = Event.Finger;
  }

  const FingerSlot& Finger = FingerSlots[Slot];
  if (!Finger.bIsDragging) {
    if (CheckIfEventWasPressed(Event) && GetComponentDimension().IsPointInside(Event.Position)) {
      StartDrag(Event, Slot);
    }
    return;
  }
  // An event that is no touch maps to MousePointer, so HasPosition keeps a key from passing for
  // the mouse that drags.
  const bool bIsOwnPointer = Event.HasPosition() && DragMotion::PointerOf(Event) == Finger.Pointer;
  if (bIsOwnPointer && CheckIfEventWasReleased(Event)) {
    EndDrag(Event, Slot);
  } else if (CheckIfEventWasDragged(Event)) {
    if (bIsOwnPointer) MoveDrag(Event, Slot);
  } else if (bIsOwnPointer || !Event.IsRelease()) {
    // A key, another button, a second press: swallowed. Another pointer's release is left for
    // whatever that pointer pressed.
    Event.bHandled = true;
  }
}

void ButtonRectDragComponent::InputWhileLocked(InputEvent& Event) {
  // Idle, the component is deaf to everything, as any locked component. Dragging, it drops the
  // motions, so the first one after the lock is measured from the last one it saw.
  if (!IsDragging() || !CheckIfEventWasReleased(Event)) return;
  // Searches by pointer instead of by finger index, since without multitouch any finger sits in
  // slot 0.
  for (int Slot = 0; Slot < MaxDraggingFingers; ++Slot) {
    if (FingerSlots[Slot].bIsDragging && FingerSlots[Slot].Pointer == DragMotion::PointerOf(Event)) {
      EndDrag(Event, Slot);
      return;
    }
  }
}

void ButtonRectDragComponent::StartDrag(InputEvent& Event, int Slot) {
  FingerSlot& Finger = FingerSlots[Slot];
  Finger.Pointer = DragMotion::PointerOf(Event);
  Finger.CurrentPosition = Event.Position;
  Finger.PreviousPosition = Event.Position;
  OvershotAmount = {};
  PreviousComponentPosition = GetComponentPosition();
  Finger.bIsDragging = true;
  Vec2 Midpoint = Finger.CurrentPosition;
  // Includes this finger, because its flag is set just above. Fingers at (0, 0) and (100, 0) give
  // the midpoint (50, 0) and a half distance of 50, the base of the first pinch ratio.
  if (BothFingersDrag()) {
    Midpoint = (FingerSlots[0].CurrentPosition + FingerSlots[1].CurrentPosition) * 0.5;
    PinchHalfDistance = FingerSlots[0].CurrentPosition.DistanceTo(Midpoint);
  }
  NumDraggingFingers = std::min(NumDraggingFingers + 1, MaxDraggingFingers);
  Event.bHandled = true;

  const DragPayload Payload = bShouldUseMultitouch && IsTouchOnTouchScreen(Event)
                                  ? DragPayload::FromMultitouch({}, Midpoint, 0.0, Slot, NumDraggingFingers)
                                  : DragPayload::FromMovement({});
  if (!InvokeHandler(*this, FunctionRefSave, ComponentID, std::string(DragEvent::Start), Payload)) return;
  if (bShouldBringToFront) RaiseComponent();
  PreviousPointerPosition = Event.Position;
}

// Takes the raw movement, cuts it at the bounds, applies the overshoot rule and reports what is
// left. The event is const here, so a motion is not marked handled.
void ButtonRectDragComponent::MoveDrag(const InputEvent& Event, int Slot) {
  FingerSlot& Finger = FingerSlots[Slot];
  Finger.CurrentPosition = Event.Position;

  const bool bBothFingers = BothFingersDrag();
  Vec2 Movement;
  Vec2 Midpoint = Finger.CurrentPosition;
  double ScaleFactor = 1.0;
  if (!bShouldUseMultitouch) {
    Movement = Event.Position - PreviousPointerPosition;
  } else if (bBothFingers) {
    Midpoint = (FingerSlots[0].CurrentPosition + FingerSlots[1].CurrentPosition) * 0.5;
    // The resting finger has equal current and previous positions. If the other goes from (100, 0)
    // to (120, 0) against one at (0, 0), the midpoint moves by 10 and the half distance grows from
    // 50 to 60, a factor of 1.2.
    Movement = Midpoint - (FingerSlots[0].PreviousPosition + FingerSlots[1].PreviousPosition) * 0.5;
    PreviousPinchHalfDistance = PinchHalfDistance;
    PinchHalfDistance = FingerSlots[0].CurrentPosition.DistanceTo(Midpoint);
    if (PreviousPinchHalfDistance >= MinPinchHalfDistance) ScaleFactor = PinchHalfDistance / PreviousPinchHalfDistance;
  } else {
    Movement = Finger.CurrentPosition - Finger.PreviousPosition;
  }

  const Vec2 Position = GetComponentPosition();
  const Vec2 Bounded = DragMotion::LimitByBounds(Position, Movement, RectBoundsAbs, Event.Position,
                                                 PreviousPointerPosition, bShouldIgnoreBounds);
  const Vec2 Applied = bShouldIgnoreOvershooting ? Bounded : DragMotion::ApplyOvershoot(OvershotAmount, Bounded);
  // Where the movements alone would put the component; what differs after the handler, the
  // pinch's own move about the midpoint included, is overshoot.
  const Vec2 Expected = PreviousComponentPosition + Bounded;

  DragPayload Payload;
  const bool bIsPinch = bShouldUseMultitouch && bBothFingers && Event.Kind == platform::InputKind::TouchDrag &&
                        IsTouchOnTouchScreen(Event);
  if (bIsPinch) {
    // Scales the position about the midpoint. Position 100, midpoint 60 and factor 1.2 give 40 *
    // 1.2 + 60 = 108; with 10 applied on top, the change is 18.
    const Vec2 Target = (Position - Midpoint) * ScaleFactor + Midpoint;
    const Vec2 Change = Target + Applied - Position;
    MultiplyComponentScale({ScaleFactor, ScaleFactor}, MinComponentScale, MaxComponentScale);
    SetComponentToPositionByDeltaPos(Change);
    Payload = DragPayload::FromMultitouch(Change, Midpoint, ScaleFactor, Slot, NumDraggingFingers);
  } else {
    if (bShouldMoveOnDrag) SetComponentToPositionByDeltaPos(Applied);
    Payload = bShouldUseMultitouch ? DragPayload::FromMultitouch(Applied, Midpoint, 1.0, Slot, NumDraggingFingers)
                                   : DragPayload::FromMovement(Applied);
  }
  if (!InvokeHandler(*this, FunctionRefSave, ComponentID, std::string(DragEvent::Moved), Payload)) return;

  if (!bShouldIgnoreOvershooting) {
    const Vec2 Now = GetComponentPosition();
    // If the handler pushes the component from 110 back to 100 after a movement of 10, the amount
    // becomes -10. A movement of -4 is then held at 0, yet Expected drops to 96, so the amount
    // shrinks to -6: the pointer works off the lag before the component follows it back.
    OvershotAmount += Now - Expected;
    PreviousComponentPosition = Now;
  }
  Finger.PreviousPosition = Event.Position;
}

void ButtonRectDragComponent::EndDrag(InputEvent& Event, int Slot) {
  // The next layout keeps the places the drag gave.
  UpdatePositionOfComponent();
  ForEachTethered("UpdatePositionOfComponent", [](BaseComponent& Follower) { Follower.UpdatePositionOfComponent(); });
  UpdateLastEventPosition(Event.Position);
  NumDraggingFingers = std::max(NumDraggingFingers - 1, 0);
  Event.bHandled = true;

  const DragPayload Payload = bShouldUseMultitouch && IsTouchOnTouchScreen(Event)
                                  ? DragPayload::FromMultitouch({}, Event.Position, -1.0, Slot, NumDraggingFingers)
                                  : DragPayload::FromMovement({});
  if (!InvokeHandler(*this, FunctionRefSave, ComponentID, std::string(DragEvent::End), Payload)) return;
  // Cleared after the handler, so IsDragging is still true inside it, while NumDraggingFingers no
  // longer counts this finger.
  FingerSlots[Slot].bIsDragging = false;
  OvershotAmount = {};
}
