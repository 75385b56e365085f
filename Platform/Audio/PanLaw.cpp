/*
 * Turns a window point into a stereo pan, from its horizontal offset, and a gain that falls with
 * its distance from the centre.
 */
#include "Platform/Audio/PanLaw.h"

#include <algorithm>
#include <cmath>

namespace platform {

PanGain ComputePanGain(Vec2 point, Vec2 windowSize) {
  // The negated comparisons also catch a NaN size.
  if (!(windowSize.x > 0.0) || !(windowSize.y > 0.0) || !std::isfinite(point.x) || !std::isfinite(point.y)) {
    return {};
  }
  const Vec2 centre = windowSize / 2.0;
  const Vec2 offset = point - centre;
  const double halfDiagonal = windowSize.Length() / 2.0;
  PanGain result;
  result.Pan = std::clamp(offset.x / centre.x, -1.0, 1.0);
  result.Gain = 1.0 - 0.3 * std::min(1.0, offset.Length() / halfDiagonal);
  return result;
}

}  // namespace platform
