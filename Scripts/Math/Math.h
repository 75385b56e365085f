#pragma once

#include <optional>
#include <span>

#include "Platform/Core/Math.h"
#include "Scripts/Math/Vector4QVL.h"

// Numeric helpers for the tables of positions that screens keep as flat lists of numbers.
class Math {
 public:
  Math() = delete;

  // The straight line through (X0, Y0) and (X1, Y1) at X; not clamped, so it extrapolates.
  static double LinearInterp(double X, double X0, double X1, double Y0, double Y1);

  // The rectangle of elements 4 × Index to 4 × Index + 3; null when the list is too short or the
  // index is negative.
  static std::optional<Vector4QVL> GetVector4QVLFromFlatArray(std::span<const double> FlatArray, int Index);
  // The point of elements 2 × Index and 2 × Index + 1; null when out of the list.
  static std::optional<platform::Vec2> GetVector2FromFlatArray(std::span<const double> FlatArray, int Index);

  // The point moved onto the nearest place of the box (left X, top Y, right Z, bottom W).
  static platform::Vec2 ProjectPointInsideRect(platform::Vec2 Point, const Vector4QVL& Rect);
};
