/*
 * Outlines the polygon in DebugColor, only when switched on and given two points or more.
 */
#include "Platform/Display/Nodes/PickPolygon.h"

#include "Platform/Core/Canvas.h"

namespace platform {

void PickPolygon::Draw(Canvas& canvas) const {
  if (bDebugDraw && GetPolygon().size() >= 2) canvas.DrawPolyline(GetPolygon(), DebugColor, true);
}

}  // namespace platform
