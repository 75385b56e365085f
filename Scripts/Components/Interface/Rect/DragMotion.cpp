/*
 * Computes, axis by axis and without state of its own, how much of a pointer movement a dragged
 * component may follow.
 */
#include "Scripts/Components/Interface/Rect/DragMotion.h"

#include <cmath>

namespace DragMotion {

namespace {

// Positions set through a parent transform come back with rounding noise; an amount that small
// is no overshoot and must not swallow movements.
constexpr double OvershootTolerance = 1e-6;

double LimitAxis(double Position, double Movement, double Lower, double Upper, double EventCoordinate,
                 double& PreviousPointerCoordinate) {
  const double Next = Position + Movement;
  // At position 90 with an upper bound of 100, a movement of 20 returns 10 and leaves the previous
  // pointer coordinate alone. A position already outside is pulled back: 120 with no movement
  // returns -20.
  if (Next <= Lower) return Lower - Position;
  if (Next >= Upper) return Upper - Position;
  PreviousPointerCoordinate = EventCoordinate;
  return Movement;
}

double OvershootAxis(double Amount, double Movement) {
  if (std::abs(Amount) < OvershootTolerance) return Movement;
  // With an amount of -10, a movement of 4 passes, while -4 gives 0. So does 25, since it would
  // leave 15 on the other side.
  return std::abs(Amount + Movement) < std::abs(Amount) ? Movement : 0.0;
}

}  // namespace

platform::Vec2 LimitByBounds(platform::Vec2 Position, platform::Vec2 Movement, const Vector4QVL& Bounds,
                             platform::Vec2 EventPosition, platform::Vec2& PreviousPointerPosition,
                             bool bIgnoreBounds) {
  if (bIgnoreBounds) {
    PreviousPointerPosition = EventPosition;
    return Movement;
  }
  return {LimitAxis(Position.x, Movement.x, Bounds.X, Bounds.Z, EventPosition.x, PreviousPointerPosition.x),
          LimitAxis(Position.y, Movement.y, Bounds.Y, Bounds.W, EventPosition.y, PreviousPointerPosition.y)};
}

platform::Vec2 ApplyOvershoot(platform::Vec2 OvershotAmount, platform::Vec2 Movement) {
  return {OvershootAxis(OvershotAmount.x, Movement.x), OvershootAxis(OvershotAmount.y, Movement.y)};
}

}  // namespace DragMotion
