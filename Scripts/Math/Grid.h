#pragma once

#include <optional>
#include <vector>

#include "Platform/Core/Math.h"

// An evenly spaced grid of points between two corners, for puzzles that place pieces on a grid.
// Points are in row-major order: the point of column x and row y has the index y × NumX + x.
class Grid {
 public:
  // A single column or row sits on the start corner's coordinate. A grid without columns or rows
  // is refused with an error line and stays empty.
  Grid(int PassedNumX, int PassedNumY, platform::Vec2 StartXY, platform::Vec2 EndXY);

  // Null, with an error line, for an index outside the grid.
  std::optional<platform::Vec2> GetGridValueForFlatIndex(int FlatIndex) const;

  int NumX = 0;
  int NumY = 0;
  int LenGrid = 0;
  std::vector<platform::Vec2> GridPosition;
};
