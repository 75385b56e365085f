#include "tools/PlaceholderTree/TourRecorder.h"

#include <gtest/gtest.h>

namespace placeholder_tests {
namespace {

using namespace PlaceholderTree;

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

// One ground serving several states and visits: an area met again at its place is kept once,
// one that moved or another at its place beside it; a picture over the ground in one state is
// kept, the interface's only where it lay over the ground at every visit (a window was open once).
TEST(TourRecorderTest, WhatEachArrivalOnAGroundShowedIsGatheredOnce) {
  const std::string Ground = "Assets/SceneAssets/InGameScene/Scene30/scene30.png";
  const std::vector<platform::Vec2> Box{{0.1, 0.1}, {0.2, 0.1}, {0.2, 0.2}, {0.1, 0.2}};
  const std::vector<platform::Vec2> NearlyTheBox{{0.1005, 0.1}, {0.2, 0.1}, {0.2, 0.2}, {0.1, 0.2005}};
  const std::vector<platform::Vec2> Moved{{0.5, 0.1}, {0.6, 0.1}, {0.6, 0.2}, {0.5, 0.2}};
  const PictureOver Lamp{{{0.4, 0.0}, {0.1, 0.1}}, "scene30_lamp.png"}, Open{{{0.4, 0.6}, {0.1, 0.1}}, "scene30_open.png"};
  const PictureOver Inventory{{{0.0, 0.0}, {0.12, 1.0}}, "inventory.png"}, Window{{{0.2, 0.05}, {0.6, 0.9}}, "window.png"};
  // Another picture in the lamp's box is another name there.
  const PictureOver LampLit{Lamp.Box, "scene30_lamp_lit.png"};
  TourRecord Record;
  KeepReading(Record, {Ground, {{"Scene30Door", 30, false, Box}}, {Lamp}, {Inventory, Window}});
  KeepReading(Record, {Ground, {{"Scene30Door", 30, true, NearlyTheBox}}, {Lamp, Open, LampLit}, {Inventory}});
  KeepReading(Record, {Ground, {{"Scene30Door", 30, false, Moved}, {"Scene30To139", 30, false, Box}}, {}, {Inventory}});
  const std::vector<GroundArea>& Areas = Record.GroundAreas[Ground];
  ASSERT_EQ(Areas.size(), 3u);
  EXPECT_TRUE(Areas[0].bItemTarget) << "a target in one state is one on the ground";
  EXPECT_EQ(Areas[1].Outline, Moved);
  EXPECT_EQ(Areas[2].ID, "Scene30To139");
  EXPECT_EQ(Record.PicturesOverGround[Ground], (std::vector<PictureOver>{Lamp, Open, LampLit}));
  EXPECT_EQ(Record.InterfaceOverGround[Ground], std::vector<PictureOver>{Inventory});
  KeepReading(Record, {"", {{"Scene30Door", 30, false, Box}}, {}, {}});
  EXPECT_EQ(Record.GroundAreas.size(), 1u) << "a scene with no ground";
}

}  // namespace
}  // namespace placeholder_tests
