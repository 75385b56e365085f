#pragma once

#include <string>

#include "Scripts/Components/Interface/Polygon/PolygonComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonHandlers.h"

// A tap area of polygon shape: a press of any button or finger on the shape, while it is the
// top-most shape there, begins a tap; the next release on the shape fires it while the screen
// accepts taps.
class PolygonTapComponent : public PolygonComponent {
 public:
  static constexpr const char* NodePrefix = "PolygonTap_";

  PolygonTapComponent(platform::Ref<Base2D> Screen, TapHandler Handler, const std::string& ID);

  TapHandler FunctionRefSave;
  // A press began on the shape.
  bool bHasStartedInPoly = false;

 protected:
  PolygonTapComponent(std::string PassedNodePrefix, platform::Ref<Base2D> Screen, TapHandler Handler,
                      const std::string& ID);

  void OnShapeInput(platform::InputEvent& Event) override;
};
