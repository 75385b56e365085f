/*
 * Checks the numeric helpers on plain values and the Grid built on two corner points. The helpers
 * are driven by small tables or short lists, including indexes that have no complete group to
 * read. The grid tests follow one rule: the flat index runs along a row first, and both corners
 * belong to the grid. Refused input is visible in two ways, an empty result and a line in the log,
 * which is why those tests run on the headless fixture.
 */
#include "Scripts/Math/Math.h"

#include <gtest/gtest.h>

#include <vector>

#include "Scripts/Math/Grid.h"
#include "tests/Support/HeadlessTest.h"

using platform::Vec2;

namespace {

TEST(MathTest, LinearInterpExtrapolatesOutsideItsRange) {
  struct Case {
    double X, X0, X1, Y0, Y1, Expected;
  };
  // The line through both points is continued beyond them and not clamped: X = 2 on 0..1 with
  // 0..10 gives 0 + 2 × 10 = 20. The last two rows use a falling line, where X = 3 is halfway from
  // 10 to 0.
  const Case Cases[] = {
      {2.0, 0.0, 1.0, 0.0, 10.0, 20.0},    {0.5, 0.0, 1.0, 10.0, 20.0, 15.0}, {-1.0, 0.0, 1.0, 0.0, 10.0, -10.0},
      {3.0, 2.0, 4.0, 10.0, 0.0, 5.0},     {4.0, 2.0, 4.0, 10.0, 0.0, 0.0},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << "X " << Each.X << " from " << Each.X0 << ".." << Each.X1);
    EXPECT_DOUBLE_EQ(Math::LinearInterp(Each.X, Each.X0, Each.X1, Each.Y0, Each.Y1), Each.Expected);
  }
}

TEST(MathTest, FlatArrayReadersTakeWholeGroupsOrNothing) {
  // The index counts groups, not elements. Group 1 of four starts at element 4, and group 3 of two
  // starts at element 6, so eight values hold two groups of four or four groups of two.
  const std::vector<double> Eight{0, 1, 2, 3, 4, 5, 6, 7};
  EXPECT_EQ(Math::GetVector4QVLFromFlatArray(Eight, 0), Vector4QVL(0, 1, 2, 3));
  EXPECT_EQ(Math::GetVector4QVLFromFlatArray(Eight, 1), Vector4QVL(4, 5, 6, 7));
  EXPECT_EQ(Math::GetVector4QVLFromFlatArray(Eight, 2), std::nullopt);
  EXPECT_EQ(Math::GetVector2FromFlatArray(Eight, 3), Vec2(6, 7));
  EXPECT_EQ(Math::GetVector2FromFlatArray(Eight, 4), std::nullopt);

  // An incomplete last group is not read, and a negative index never reads before the list.
  const std::vector<double> Seven{0, 1, 2, 3, 4, 5, 6};
  EXPECT_EQ(Math::GetVector4QVLFromFlatArray(Seven, 1), std::nullopt);
  EXPECT_EQ(Math::GetVector2FromFlatArray(Seven, 3), std::nullopt);
  EXPECT_EQ(Math::GetVector4QVLFromFlatArray(Eight, -1), std::nullopt);
  EXPECT_EQ(Math::GetVector2FromFlatArray(Eight, -1), std::nullopt);
  EXPECT_EQ(Math::GetVector2FromFlatArray(std::vector<double>{}, 0), std::nullopt);
}

TEST(MathTest, ProjectPointInsideRectMovesEachAxisOntoTheBox) {
  const Vector4QVL Box(0.0, 0.0, 100.0, 100.0);
  struct Case {
    Vec2 Point, Expected;
  };
  // Each axis is clamped alone, so (-5, 150) lands on the corner (0, 100), while (200, 50) keeps
  // its y. Points inside or on the edge stay where they are.
  const Case Cases[] = {
      {{-5.0, 150.0}, {0.0, 100.0}}, {{150.0, -5.0}, {100.0, 0.0}}, {{40.0, 60.0}, {40.0, 60.0}},
      {{0.0, 100.0}, {0.0, 100.0}},  {{200.0, 50.0}, {100.0, 50.0}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << "(" << Each.Point.x << ", " << Each.Point.y << ")");
    EXPECT_EQ(Math::ProjectPointInsideRect(Each.Point, Box), Each.Expected);
  }
}

class GridTest : public testing_support::HeadlessTest {};

TEST_F(GridTest, PointsRunRowByRowFromTheStartToTheEndCorner) {
  // Three columns leave two gaps, so the x step is 1 / (3 - 1) = 0.5. Flat index 4 is 1 × 3 + 1,
  // the middle point of the second row.
  const Grid Points(3, 2, {0.0, 0.0}, {1.0, 1.0});
  EXPECT_EQ(Points.LenGrid, 6);
  const std::vector<Vec2> Expected{{0.0, 0.0}, {0.5, 0.0}, {1.0, 0.0}, {0.0, 1.0}, {0.5, 1.0}, {1.0, 1.0}};
  EXPECT_EQ(Points.GridPosition, Expected);
  EXPECT_EQ(Points.GetGridValueForFlatIndex(4), Vec2(0.5, 1.0));
}

TEST_F(GridTest, CornersAreExactOnAPuzzleSizedGrid) {
  const Grid Points(5, 3, {0.1, 0.2}, {0.9, 0.8});
  EXPECT_EQ(Points.GridPosition.front(), Vec2(0.1, 0.2));
  EXPECT_DOUBLE_EQ(Points.GridPosition.back().x, 0.9);
  EXPECT_DOUBLE_EQ(Points.GridPosition.back().y, 0.8);
  // Column 2 of row 1: index 1 × 5 + 2.
  EXPECT_NEAR(Points.GetGridValueForFlatIndex(7)->x, 0.5, 1e-12);
  EXPECT_NEAR(Points.GetGridValueForFlatIndex(7)->y, 0.5, 1e-12);
}

TEST_F(GridTest, AnIndexOutsideTheGridIsRefusedWithALine) {
  const Grid Points(3, 2, {0.0, 0.0}, {1.0, 1.0});
  // Six points have the indexes 0 to 5, so 6 is the first one past the end.
  EXPECT_EQ(Points.GetGridValueForFlatIndex(6), std::nullopt);
  EXPECT_EQ(Points.GetGridValueForFlatIndex(-1), std::nullopt);
  EXPECT_TRUE(LogContains("ERROR: Flat index 6 is outside the grid of 6 points"));
}

TEST_F(GridTest, ASingleColumnSitsOnTheStartAndAnEmptyGridIsRefused) {
  // With one column there is no gap to divide the width by, so x stays at the start's 0.25 and the
  // end's 0.75 has no effect. The three rows still spread over the full height.
  const Grid Column(1, 3, {0.25, 0.0}, {0.75, 1.0});
  const std::vector<Vec2> Expected{{0.25, 0.0}, {0.25, 0.5}, {0.25, 1.0}};
  EXPECT_EQ(Column.GridPosition, Expected);

  const Grid Empty(0, 3, {0.0, 0.0}, {1.0, 1.0});
  EXPECT_EQ(Empty.LenGrid, 0);
  EXPECT_TRUE(Empty.GridPosition.empty());
  EXPECT_TRUE(LogContains("ERROR: Grid needs at least one column and one row, got 0 by 3"));
}

}  // namespace
