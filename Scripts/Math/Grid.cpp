/*
 * Builds the table of points once, in the constructor, and afterwards answers lookups by flat
 * index from it. The bounds check of a lookup relies on LenGrid, which is set only after the size
 * has been accepted, so a refused grid turns down every index.
 */
#include "Scripts/Math/Grid.h"

#include <string>

#include "Platform/Core/Log.h"
#include "Scripts/Math/Math.h"

namespace {

// The coordinate of step Index of Count steps from Start to End.
double StepCoordinate(int Index, int Count, double Start, double End) {
  // With one step the interpolation would divide by Count - 1 = 0. For Count 5 from 0 to 100, step
  // 1 gives 0 + 1 × 100 / 4 = 25.
  if (Count == 1) return Start;
  return Math::LinearInterp(Index, 0, Count - 1, Start, End);
}

}  // namespace

Grid::Grid(int PassedNumX, int PassedNumY, platform::Vec2 StartXY, platform::Vec2 EndXY) {
  if (PassedNumX <= 0 || PassedNumY <= 0) {
    platform::Log::Line("ERROR: Grid needs at least one column and one row, got " + std::to_string(PassedNumX) +
                        " by " + std::to_string(PassedNumY));
    return;
  }
  NumX = PassedNumX;
  NumY = PassedNumY;
  LenGrid = NumX * NumY;
  GridPosition.reserve(static_cast<size_t>(LenGrid));
  for (int RowIndex = 0; RowIndex < NumY; ++RowIndex) {
    const double PointY = StepCoordinate(RowIndex, NumY, StartXY.y, EndXY.y);
    for (int ColumnIndex = 0; ColumnIndex < NumX; ++ColumnIndex) {
      GridPosition.emplace_back(StepCoordinate(ColumnIndex, NumX, StartXY.x, EndXY.x), PointY);
    }
  }
}

std::optional<platform::Vec2> Grid::GetGridValueForFlatIndex(int FlatIndex) const {
  if (FlatIndex < 0 || FlatIndex >= LenGrid) {
    platform::Log::Line("ERROR: Flat index " + std::to_string(FlatIndex) + " is outside the grid of " +
                        std::to_string(LenGrid) + " points (GetGridValueForFlatIndex)");
    return std::nullopt;
  }
  return GridPosition[static_cast<size_t>(FlatIndex)];
}
