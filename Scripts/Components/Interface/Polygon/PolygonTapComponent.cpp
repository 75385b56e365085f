/*
 * Turns pointer events on the shape into taps, with bHasStartedInPoly carrying the press over to
 * the release. While the area is locked, disabled or hidden, events pass by unconsumed and the
 * flag keeps its value.
 */
#include "Scripts/Components/Interface/Polygon/PolygonTapComponent.h"

#include <utility>

#include "Scripts/Components/Interface/Rect/TapGate.h"

PolygonTapComponent::PolygonTapComponent(platform::Ref<Base2D> Screen, TapHandler Handler, const std::string& ID)
    : PolygonTapComponent(NodePrefix, std::move(Screen), std::move(Handler), ID) {}

PolygonTapComponent::PolygonTapComponent(std::string PassedNodePrefix, platform::Ref<Base2D> Screen,
                                         TapHandler Handler, const std::string& ID)
    : PolygonComponent(std::move(PassedNodePrefix), std::move(Screen), ID), FunctionRefSave(std::move(Handler)) {}

void PolygonTapComponent::OnShapeInput(platform::InputEvent& Event) {
  if (bLockInteraction || bDisableInteraction || IsHiddenForTaps(*this)) return;
  if (Event.IsPress()) {
    if (!IsTopMostShapeAt(Event.Position)) return;
    bHasStartedInPoly = true;
    Event.bHandled = true;
    return;
  }
  if (!Event.IsRelease() || !bHasStartedInPoly) return;
  bHasStartedInPoly = false;
  Event.bHandled = true;
  // Stays last because the handler may free this component; the flag and the event are settled
  // before it runs.
  if (CanInteractWithTapComponent()) InvokeHandler(*this, FunctionRefSave, ComponentID);
}
