#include "Scripts/Components/Media/MediaComponent.h"

#include <optional>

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
  if (bDoesUseCustomPlacement) return;
  const std::optional<Vector4QVL> Box =
      GetLayoutBox(ComponentConstraints, ComponentPosition, ComponentDim, TargetAR, "ResizeComponent");
  if (Box) SetDimensionOfRect(*Box, bShouldUpdatePosition, bShouldUpdateScale);
}
