#pragma once

#include "Platform/Core/Math.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Manager/ScreenManager.h"

// What the circular tap and drag areas share: the shape is a regular polygon of NumSteps sides
// around the node, placed from a relative centre and a radius given as a fraction of the width.
template <class PolygonButton>
class CircularShape : public PolygonButton {
 public:
  // Position placement: the centre as a relative point, the radius as a fraction of the virtual
  // width. Places nothing.
  void SetupPositionOfCircle(platform::Vec2 Centre, double Radius) {
    this->bUsesConstraints = false;
    this->ComponentPolygonCenter = Centre;
    CircleRadius = Radius;
  }
  // The circle in pixels; screens that place it themselves call this on every resize.
  void SetSizeAndPositionOfCircle(platform::Vec2 Point, double Radius) {
    this->SetCircleShape(Point, Radius, NumSteps);
  }

  int NumSteps = 32;
  double CircleRadius = 0.0;

 protected:
  using PolygonButton::PolygonButton;

  void LayOutShape(bool bShouldUpdatePosition, bool bShouldUpdateScale) override {
    const ScreenManager* Manager = this->RequireScreenManager("ResizeComponent");
    if (Manager == nullptr) return;
    const ScreenBiases Biases = this->GetOwnerBiases();
    Manager->SetPositionOfCircleFromPosition(*this, this->ComponentPolygonCenter, CircleRadius, bShouldUpdatePosition,
                                             bShouldUpdateScale, Biases.XBias, Biases.YBias, Biases.ShiftX,
                                             Biases.ShiftY);
  }
};
