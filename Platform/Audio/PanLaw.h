#pragma once

#include "Platform/Core/Math.h"

namespace platform {

struct PanGain {
  double Pan = 0.0;   // -1 full left, 0 centre, +1 full right
  double Gain = 1.0;  // linear factor on top of the player's volume
};

// Where a positional sound at a window point is heard. Our law, kept simple:
//   pan  = clamp(dx / (width / 2), -1, 1), dx the horizontal offset from the window's centre;
//   gain = 1 - 0.3 x min(1, distance from the centre / (diagonal / 2)),
// so a sound in a corner (or beyond the window) plays 30 % softer than one in the middle.
// A window without area places every sound in the centre.
PanGain ComputePanGain(Vec2 point, Vec2 windowSize);

}  // namespace platform
