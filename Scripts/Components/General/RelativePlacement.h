#pragma once

#include "Platform/Core/Log.h"
#include "Scripts/Manager/ScreenManager.h"

// The re-layout that rectangles and pictures share: from the relative placement they keep
// (ComponentConstraints, or ComponentPosition and ComponentDim) through the screen manager's
// placement operations. Interface constraints take the interface mapping (aspect-locked while
// TargetAR is above 0); scene constraints and a relative point and size take the scene mapping
// with the owner's biases and shifts, so they need the owner. Custom-placed components are their
// screen's business and are left alone.
template <class RectLike>
void ResizeFromRelativePlacement(RectLike& Component, bool bShouldUpdatePosition, bool bShouldUpdateScale) {
  if (Component.bDoesUseCustomPlacement) return;
  const ScreenManager* Manager = Component.RequireScreenManager("ResizeComponent");
  if (Manager == nullptr) return;
  if (Component.bUsesConstraints && Component.bIsUIComponent) {
    if (Component.TargetAR > 0.0) {
      Manager->SetPositionOfUIRectFromConstraintsAndAR(Component, Component.ComponentConstraints, Component.TargetAR,
                                                       bShouldUpdatePosition, bShouldUpdateScale);
    } else {
      Manager->SetPositionOfUIRectFromConstraints(Component, Component.ComponentConstraints, bShouldUpdatePosition,
                                                  bShouldUpdateScale);
    }
    return;
  }
  if (!Component.ParentNodeRef.IsValid()) {
    platform::Log::Line("ERROR: ParentNodeRef is null in ResizeComponent for " + Component.GetName());
    return;
  }
  const ScreenBiases Biases = Component.GetOwnerBiases();
  if (Component.bUsesConstraints) {
    Manager->SetPositionOfRectFromConstraints(Component, Component.ComponentConstraints, bShouldUpdatePosition,
                                              bShouldUpdateScale, Biases.XBias, Biases.YBias, Biases.ShiftX,
                                              Biases.ShiftY);
  } else {
    Manager->SetPositionOfRectFromPosition(Component, Component.ComponentPosition, Component.ComponentDim,
                                           bShouldUpdatePosition, bShouldUpdateScale, Biases.XBias, Biases.YBias,
                                           Biases.ShiftX, Biases.ShiftY);
  }
}
