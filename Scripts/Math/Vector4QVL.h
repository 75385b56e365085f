#pragma once

#include "Platform/Core/Math.h"

// Four reals with three readings: placement constraints on the virtual screen (left edge,
// reciprocal of the right edge, top edge, reciprocal of the bottom edge), a pixel box or a box in
// fractions of the virtual screen (both left, top, right, bottom). The box operations use the
// box reading. A value type: a holder that wants a changed box changes its own copy.
class Vector4QVL {
 public:
  // Constraint rectangles of aspect-locked interface parts mark the edge that the aspect ratio
  // decides with this value; anything below FreeEdgeLimit counts as marked.
  static constexpr double FreeEdge = -9999.0;
  static constexpr double FreeEdgeLimit = -9998.0;

  constexpr Vector4QVL() = default;
  constexpr Vector4QVL(double PassedX, double PassedY, double PassedZ, double PassedW)
      : X(PassedX), Y(PassedY), Z(PassedZ), W(PassedW) {}

  // Width and height of the box.
  platform::Vec2 GetSize() const { return {Z - X, W - Y}; }
  platform::Vec2 GetCenter() const { return {X + (Z - X) * 0.5, Y + (W - Y) * 0.5}; }
  // Strict: a point on an edge is outside.
  bool IsPointInside(platform::Vec2 Point) const {
    return Point.x > X && Point.y > Y && Point.x < Z && Point.y < W;
  }

  void AddVector4QVL(const Vector4QVL& Other);
  void SubtractVector4QVL(const Vector4QVL& Other);
  // Moves the box by the offset.
  void AddVector2(platform::Vec2 Offset);
  void SubtractVector2(platform::Vec2 Offset);
  // Insets the box by the amount on every side.
  void ShrinkByFloat(double Amount);

  void PrintVector() const;

  bool operator==(const Vector4QVL&) const = default;

  double X = 0.0;
  double Y = 0.0;
  double Z = 0.0;
  double W = 0.0;
};
