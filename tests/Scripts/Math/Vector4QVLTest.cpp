/*
 * Checks the four-value box type, whose values are read as left, top, right and bottom. Offsets,
 * box arithmetic and shrinking change the box in place, so the tests compare the whole box after
 * each call. The last test reads the printed form back from the log and therefore needs the
 * headless fixture.
 */
#include "Scripts/Math/Vector4QVL.h"

#include <gtest/gtest.h>

#include "tests/Support/HeadlessTest.h"

using platform::Vec2;

namespace {

TEST(Vector4QVLTest, IsPointInsideIsStrictOnEveryEdge) {
  const Vector4QVL Box(0.0, 0.0, 100.0, 100.0);
  struct Case {
    Vec2 Point;
    bool bInside;
  };
  // A point on an edge counts as outside, on all four sides. (99.9, 99.9) is still inside because
  // both values stay below 100.
  const Case Cases[] = {
      {{0.0, 50.0}, false},   {{100.0, 50.0}, false}, {{50.0, 0.0}, false},   {{50.0, 100.0}, false},
      {{0.5, 50.0}, true},    {{99.9, 99.9}, true},   {{-1.0, 50.0}, false},  {{50.0, 100.5}, false},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(testing::Message() << "(" << Each.Point.x << ", " << Each.Point.y << ")");
    EXPECT_EQ(Box.IsPointInside(Each.Point), Each.bInside);
  }
}

TEST(Vector4QVLTest, SizeAndCenterReadTheBoxAsLeftTopRightBottom) {
  const Vector4QVL Box(10.0, 20.0, 110.0, 70.0);
  EXPECT_EQ(Box.GetSize(), Vec2(100.0, 50.0));
  EXPECT_EQ(Box.GetCenter(), Vec2(60.0, 45.0));
}

TEST(Vector4QVLTest, OffsetsMoveLeftAndRightByXAndTopAndBottomByY) {
  Vector4QVL Box(10.0, 20.0, 110.0, 70.0);
  // The x offset goes to left and right, the y offset to top and bottom, so the size is unchanged.
  // Subtracting the same offset restores the box exactly, as these small whole numbers carry no
  // rounding.
  Box.AddVector2({5.0, -3.0});
  EXPECT_EQ(Box, Vector4QVL(15.0, 17.0, 115.0, 67.0));
  Box.SubtractVector2({5.0, -3.0});
  EXPECT_EQ(Box, Vector4QVL(10.0, 20.0, 110.0, 70.0));
}

TEST(Vector4QVLTest, AddingAndSubtractingBoxesWorksValueByValue) {
  Vector4QVL Box(1.0, 2.0, 3.0, 4.0);
  Box.AddVector4QVL({10.0, 20.0, 30.0, 40.0});
  EXPECT_EQ(Box, Vector4QVL(11.0, 22.0, 33.0, 44.0));
  Box.SubtractVector4QVL({1.0, 1.0, 1.0, 1.0});
  EXPECT_EQ(Box, Vector4QVL(10.0, 21.0, 32.0, 43.0));
}

TEST(Vector4QVLTest, ShrinkingByHalfTheWidthLeavesNoPointInside) {
  Vector4QVL Box(0.0, 0.0, 100.0, 100.0);
  // Left and top grow by 50 while right and bottom drop by 50, so all four meet at 50. The strict
  // edge test then rejects even that point, since 50 is not less than 50.
  Box.ShrinkByFloat(50.0);
  EXPECT_EQ(Box, Vector4QVL(50.0, 50.0, 50.0, 50.0));
  EXPECT_FALSE(Box.IsPointInside({50.0, 50.0}));
}

TEST(Vector4QVLTest, CopiesAreIndependent) {
  const Vector4QVL Original(0.0, 0.0, 10.0, 10.0);
  Vector4QVL Moved = Original;
  Moved.AddVector2({1.0, 1.0});
  EXPECT_EQ(Original, Vector4QVL(0.0, 0.0, 10.0, 10.0));
}

class Vector4QVLLogTest : public testing_support::HeadlessTest {};

TEST_F(Vector4QVLLogTest, PrintVectorLogsTheFourValuesInOrder) {
  Vector4QVL(1.0, 0.5, Vector4QVL::FreeEdge, 2.25).PrintVector();
  // The full log is compared, line break included, so whole numbers must print without decimals
  // and nothing else may be logged.
  EXPECT_EQ(LogText(), "( 1, 0.5, -9999, 2.25 )\n");
}

}  // namespace
