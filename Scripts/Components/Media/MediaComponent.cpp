/*
 * Keeps a component's placement either as constraints or as a position with dimensions, and
 * bUsesConstraints tells which was stored last. ResizeComponent passes the component itself to the
 * shared placement function, so a new placement shows only after a resize.
 */
#include "Scripts/Components/Media/MediaComponent.h"

#include "Scripts/Components/General/RelativePlacement.h"

void MediaComponent::SetupConstraints(const Vector4QVL& Constraints, platform::Vec2 PassedPositionOffset) {
  bUsesConstraints = true;
  ComponentConstraints = Constraints;
  PositionOffset = PassedPositionOffset;
}

void MediaComponent::SetupPosition(platform::Vec2 Position, platform::Vec2 Dims, platform::Vec2 PassedPositionOffset) {
  bUsesConstraints = false;
  ComponentPosition = Position;
  ComponentDim = Dims;
  PositionOffset = PassedPositionOffset;
}

void MediaComponent::ResizeComponent(bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  ResizeFromRelativePlacement(*this, bShouldUpdatePosition, bShouldUpdateScale);
}
