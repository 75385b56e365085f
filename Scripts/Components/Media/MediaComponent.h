#pragma once

#include <string>

#include "Scripts/Components/General/BaseComponent.h"

// The placement shared by images and videos: kept in relative terms and fitted to a pixel box,
// with the pivot point of the drawn picture on the box's left-top corner.
class MediaComponent : public BaseComponent {
 public:
  using BaseComponent::BaseComponent;

  // Store the placement only; nothing is placed.
  void SetupConstraints(const Vector4QVL& Constraints, platform::Vec2 PassedPositionOffset);
  void SetupPosition(platform::Vec2 Position, platform::Vec2 Dims, platform::Vec2 PassedPositionOffset);
  // Re-places the component from its stored placement, unless its screen places it.
  void ResizeComponent(bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true) override;
  // The target of every placement: a pixel box (left, top, right, bottom).
  virtual void SetDimensionOfRect(const Vector4QVL& Position, bool bShouldUpdatePosition = true,
                                  bool bShouldUpdateScale = true, double SizeMultX = 1.0, double SizeMultY = 1.0,
                                  bool bMoveTethered = true) = 0;

  Vector4QVL ComponentConstraints;
  platform::Vec2 ComponentPosition;
  platform::Vec2 ComponentDim;
  // Fractions (0 to 1) of the drawn width and height.
  platform::Vec2 PositionOffset;
  // Kept by an interface picture placed by aspect ratio; only values above 0 count.
  double TargetAR = -1.0;
};
