/*
 * Recognises a tap as a press and a release inside the box, with bIsTappingOnButton carrying the
 * state between the two events, and calls the handler last.
 */
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"

#include <utility>

#include "Scripts/Components/Interface/Rect/TapGate.h"

ButtonRectTapComponent::ButtonRectTapComponent(platform::Ref<Base2D> Screen, TapHandler Handler,
                                               const std::string& ID)
    : ButtonRectComponent(std::move(Screen), ID), FunctionRefSave(std::move(Handler)) {}

void ButtonRectTapComponent::Input(platform::InputEvent& Event) {
  if (bLockInteraction || bDisableInteraction || IsHiddenForTaps(*this)) return;
  if (Event.IsTouch() && Event.Finger > 0) return;

  const bool bIsInside = GetComponentDimension().IsPointInside(Event.Position);
  if (!bIsTappingOnButton) {
    if (CheckIfEventWasPressed(Event) && bIsInside) {
      bIsTappingOnButton = true;
      Event.bHandled = true;
    }
    return;
  }
  if (!CheckIfEventWasReleased(Event)) return;
  // Cleared before the inside test, so a release outside abandons the tap and the next press
  // starts afresh. That release stays unhandled for others.
  bIsTappingOnButton = false;
  if (!bIsInside) return;
  Event.bHandled = true;
  UpdateLastEventPosition(Event.Position);
  if (CanInteractWithTapComponent()) InvokeHandler(*this, FunctionRefSave, ComponentID);
}
