#pragma once

#include "Platform/Core/Input.h"
#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

// The movement rules that drag rectangles and drag polygons share.
namespace DragMotion {

// Limits a movement so that the component's position stays inside the pixel bounds (left, top,
// right, bottom): per axis, a position that would reach or pass a bound stops on it. Only on an
// axis left free does the previous pointer position take the event's coordinate, so a pointer that
// ran past a bound moves the component again only once it is back where the component last was
// inside. With bIgnoreBounds the movement stays and the pointer coordinate is always taken.
platform::Vec2 LimitByBounds(platform::Vec2 Position, platform::Vec2 Movement, const Vector4QVL& Bounds,
                             platform::Vec2 EventPosition, platform::Vec2& PreviousPointerPosition,
                             bool bIgnoreBounds = false);

// Which pointer an event comes from: the touch finger's index, or MousePointer. A drag belongs
// to the pointer that started it; no other pointer moves or ends it.
inline constexpr int MousePointer = -1;
inline int PointerOf(const platform::InputEvent& Event) { return Event.IsTouch() ? Event.Finger : MousePointer; }

// The overshoot rule: on an axis where the component lags its pointer (OvershotAmount not zero),
// only a movement that brings the amount towards zero passes; any other becomes 0.
platform::Vec2 ApplyOvershoot(platform::Vec2 OvershotAmount, platform::Vec2 Movement);

}  // namespace DragMotion
