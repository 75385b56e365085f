/*
 * Interpolates along a straight line, reads points and rectangles out of flat number lists, and
 * clamps a point to a box. Both readers depend on HoldsGroup passing before they index the list,
 * and nothing here keeps state.
 */
#include "Scripts/Math/Math.h"

#include <cstdint>

namespace {

// True when the Count elements from Count × Index on all lie inside the list.
bool HoldsGroup(std::span<const double> FlatArray, int Index, int64_t Count) {
  // The 64-bit Count keeps 4 × Index from overflowing an int. With 8 numbers and Count 4, Index 1
  // ends at element 7 and passes; Index 2 ends at 11 and fails.
  return Index >= 0 && Count * Index + Count - 1 < static_cast<int64_t>(FlatArray.size());
}

}  // namespace

double Math::LinearInterp(double X, double X0, double X1, double Y0, double Y1) {
  return Y0 + (X - X0) * (Y1 - Y0) / (X1 - X0);
}

std::optional<Vector4QVL> Math::GetVector4QVLFromFlatArray(std::span<const double> FlatArray, int Index) {
  if (!HoldsGroup(FlatArray, Index, 4)) return std::nullopt;
  const size_t First = 4 * static_cast<size_t>(Index);
  return Vector4QVL(FlatArray[First], FlatArray[First + 1], FlatArray[First + 2], FlatArray[First + 3]);
}

std::optional<platform::Vec2> Math::GetVector2FromFlatArray(std::span<const double> FlatArray, int Index) {
  if (!HoldsGroup(FlatArray, Index, 2)) return std::nullopt;
  const size_t First = 2 * static_cast<size_t>(Index);
  return platform::Vec2(FlatArray[First], FlatArray[First + 1]);
}

platform::Vec2 Math::ProjectPointInsideRect(platform::Vec2 Point, const Vector4QVL& Rect) {
  platform::Vec2 Result = Point;
  // Each axis is clamped on its own: for the box (0, 0, 100, 50) the point (120, -5) becomes (100,
  // 0).
  if (Result.x < Rect.X) {
    Result.x = Rect.X;
  } else if (Result.x > Rect.Z) {
    Result.x = Rect.Z;
  }
  if (Result.y < Rect.Y) {
    Result.y = Rect.Y;
  } else if (Result.y > Rect.W) {
    Result.y = Rect.W;
  }
  return Result;
}
