/*
 * Fills the control's whole box, from its own origin, with FillColor.
 */
#include "Platform/Display/Nodes/ColorRect.h"

#include "Platform/Core/Canvas.h"

namespace platform {

void ColorRect::Draw(Canvas& canvas) const { canvas.FillRect({{0, 0}, GetSize()}, FillColor); }

}  // namespace platform
