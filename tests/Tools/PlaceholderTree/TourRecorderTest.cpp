#include "tools/PlaceholderTree/TourRecorder.h"

#include <gtest/gtest.h>

namespace placeholder_tests {
namespace {

using PlaceholderTree::LiesOver;

TEST(TourRecorderTest, APictureLiesOverAnotherOnlyWhereItCoversMuchOfItAndIsNotMuchSmaller) {
  const platform::Rect2 Plate{{100.0, 100.0}, {381.0, 136.0}};
  struct Case {
    const char* What;
    platform::Rect2 Upper;
    bool bLiesOver;
  };
  for (const Case& Each : {
           Case{"the same box", Plate, true},
           Case{"an arrow on its button's plate", {{200.0, 106.0}, {182.0, 123.0}}, true},
           Case{"a page a little larger than its shadow", {{90.0, 95.0}, {400.0, 150.0}}, true},
           Case{"a small icon on the plate", {{120.0, 110.0}, {60.0, 60.0}}, false},
           Case{"a box of its size mostly beside it", {{350.0, 100.0}, {381.0, 136.0}}, false},
           Case{"a box apart", {{600.0, 400.0}, {381.0, 136.0}}, false},
           Case{"an empty box", {{200.0, 120.0}, {0.0, 0.0}}, false},
       }) {
    EXPECT_EQ(LiesOver(Each.Upper, Plate), Each.bLiesOver) << Each.What;
  }
  EXPECT_FALSE(LiesOver(Plate, {{0.0, 0.0}, {1600.0, 900.0}})) << "a plate on a large panel";
}

}  // namespace
}  // namespace placeholder_tests
