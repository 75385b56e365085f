#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Math.h"

// The base of every screen. Components ask their screen whether taps are accepted and for the
// layout biases and shifts that its scene placements use.
class Base2D : public platform::Node2D {
 public:
  explicit Base2D(std::string NodeName = "Base2D");

  // Kind by name along the chain of bases: each base that answers for its own name checks it,
  // then asks its own base.
  virtual bool IsClass(std::string_view Name) const;
  virtual std::string GetClass() const;

  // Rectangle buttons report the pixel position of their last accepted event here.
  void SetLastEventLocation(platform::Vec2 EventPosition) { LastEventLocation = EventPosition; }
  platform::Vec2 GetLastEventLocation() const { return LastEventLocation; }

  platform::Vec2 LastEventLocation;
  // The screen's tap buttons answer only while this is set.
  bool bCanInteractWithTapComponents = true;

  // Scale the virtual screen's overflow (1.0 keeps all of it, 0.0 none).
  double ScreenOffsetXBias = 1.0;
  double ScreenOffsetYBias = 1.0;
  // Move the screen's content by fractions of the virtual width and height.
  double ScreenGlobalShiftX = 0.0;
  double ScreenGlobalShiftY = 0.0;
};
