#include "tools/PlaceholderTree/GroundAreas.h"

#include <gtest/gtest.h>

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;

// The keys' area over the keys' picture needs no outline; the cushion's area on the couch, much
// smaller than the couch's picture, does.
TEST(GroundAreasTest, AnAreaHasAPictureOfItsOwnWhereOneOfAboutItsSizeLiesOverIt) {
  const std::vector<platform::Rect2> Pictures{{{576.0, 324.0}, {288.0, 162.0}}, {{96.0, 324.0}, {1728.0, 702.0}}};
  struct Case {
    const char* What;
    platform::Rect2 Area;
    bool bOwnPicture;
  };
  for (const Case& Each : {
           Case{"the keys' area on the keys", {{576.0, 324.0}, {288.0, 162.0}}, true},
           Case{"a pick-up's area a little larger than its picture", {{560.0, 310.0}, {320.0, 190.0}}, true},
           Case{"a door's area around its picture, with room to spare", {{500.0, 280.0}, {450.0, 260.0}}, true},
           Case{"the cushion's area on the couch", {{576.0, 432.0}, {672.0, 432.0}}, false},
           Case{"a door beside them", {{1500.0, 100.0}, {300.0, 200.0}}, false},
       }) {
    EXPECT_EQ(HasPictureOfItsOwn(Each.Area, Pictures), Each.bOwnPicture) << Each.What;
  }
}

TEST(GroundAreasTest, PlacesOnScreenBecomeFractionsOfTheGroundAsTheGameDrawsIt) {
  // A ground drawn wider than the window and shifted left, as a room with a wide picture is.
  const platform::Rect2 Ground{{-120.0, 0.0}, {2160.0, 1080.0}};
  const std::vector<platform::Vec2> Fractions =
      InFractionsOf(Ground, {{-120.0, 0.0}, {960.0, 540.0}, {2040.0, 1080.0}});
  ASSERT_EQ(Fractions.size(), 3u);
  EXPECT_EQ(Fractions[0], (platform::Vec2{0.0, 0.0}));
  EXPECT_EQ(Fractions[1], (platform::Vec2{0.5, 0.5}));
  EXPECT_EQ(Fractions[2], (platform::Vec2{1.0, 1.0}));
  EXPECT_TRUE(InFractionsOf({{0.0, 0.0}, {0.0, 1080.0}}, {{1.0, 1.0}}).empty()) << "a ground of no width";
}

}  // namespace
}  // namespace placeholder_tests
