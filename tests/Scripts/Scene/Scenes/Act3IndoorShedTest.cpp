/*
 * Checks the shed, room 131, and its shelf, room 132, where the ladder, the crowbar and the hex
 * key are taken. Both rooms draw their tools from the same save keys, so a tool taken in one must
 * be missing in the other. Each tool can be taken once, and its picture and hotspot go with it.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Scene/Scenes/RoomScript.h"
#include "tests/Scripts/Scene/Scenes/Act3IndoorTest.h"

namespace act3indoor_tests {
namespace {

class Act3IndoorShedTest : public Act3IndoorTest {
 protected:
  void SetUp() override {
    Act3IndoorTest::SetUp();
    AddSounds({"sfx_item_takeladder_01", "sfx_item_takemetal_02", "sfx_item_takeequipment_10"});
    StoreInConfig({{"Language", "French"}});
  }
};

TEST_F(Act3IndoorShedTest, TheLadderIsTakenOnceAndTheBackOfTheShedAlwaysAnswers) {
  EnterAt(131);
  for (const char* ID : {"crowbar", "hexkey", "ladder", "Scene131Ladder"}) EXPECT_TRUE(Has(ID)) << ID;
  // With the inventory locked the tap must leave both ladder and key alone, or the ladder would be
  // gone without being received.
  Inventory().LockInventory();
  TapOn("Scene131Ladder");
  EXPECT_TRUE(Has("ladder"));
  EXPECT_EQ(Main("3_Ladder"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapOn("Scene131Ladder");
  EXPECT_FALSE(Has("ladder"));
  EXPECT_FALSE(Has("Scene131Ladder"));
  EXPECT_EQ(ReadMainFromDisk("3_Ladder"), platform::Variant("yes"));
  EXPECT_TRUE(Holds("item_ladder"));
  EXPECT_EQ(CountPlays("sfx_item_takeladder_01"), 1u);
  EXPECT_EQ(Shown(), "INGAMETEXT_576");

  TapOn("Scene131Background");
  EXPECT_EQ(Shown(), "INGAMETEXT_18");
  TapOn("Scene131To132");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 132);
  // Coming back builds the room from the save, which shows that the ladder's absence does not
  // depend on the first visit.
  MoveTo(131);
  EXPECT_FALSE(Has("ladder"));
}

TEST_F(Act3IndoorShedTest, TheShelfGivesCrowbarAndHexKeyAndRemarksOnlyWhenBothAreGone) {
  EnterAt(132);
  // A corner of the shelf away from both tools.
  const platform::Vec2 Shelf = CentreOf(room::Box(0.08, 0.25, 0.15, 0.35));
  Tap(Shelf);
  EXPECT_EQ(Shown(), "");
  TapOn("Scene132Crowbar");
  EXPECT_EQ(Shown(), "INGAMETEXT_599");
  EXPECT_FALSE(Has("crowbar"));
  EXPECT_EQ(ReadMainFromDisk("3_Crowbar"), platform::Variant("yes"));
  StepSeconds(1.0);
  ClearLabel();
  Tap(Shelf);
  EXPECT_EQ(Shown(), "") << "the hex key is still there";
  const platform::Vec2 HexKey = CentreOfComponent("Scene132HexKey");
  Tap(HexKey);
  EXPECT_EQ(Shown(), "INGAMETEXT_608");
  EXPECT_FALSE(Has("Scene132HexKey"));
  EXPECT_TRUE(Holds("item_hexkey"));
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_10"), 1u);
  StepSeconds(1.0);
  // The same spot as before now answers, since the shelf's remark waits until both tools are gone.
  Tap(Shelf);
  EXPECT_EQ(Shown(), "INGAMETEXT_314");
  MoveTo(131);
  EXPECT_FALSE(Has("crowbar"));
  EXPECT_FALSE(Has("hexkey"));
}

TEST_F(Act3IndoorShedTest, AHexKeyTakenOutsideShowsInNeitherRoom) {
  // Each tool follows its own key: this one hides the hex key in both rooms and leaves the crowbar
  // where it is.
  EnterAt(131, {{"3_HexKey", "yes"}});
  EXPECT_FALSE(Has("hexkey"));
  EXPECT_TRUE(Has("crowbar"));
  MoveTo(132);
  EXPECT_FALSE(Has("hexkey"));
  EXPECT_FALSE(Has("Scene132HexKey"));
  EXPECT_TRUE(Has("Scene132Crowbar"));
}

}  // namespace
}  // namespace act3indoor_tests
