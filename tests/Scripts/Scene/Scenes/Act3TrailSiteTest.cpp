/*
 * Checks the construction site 105 and what it leads to: the toolbox 106 with its lock and inside
 * 107, and the zapper 108 up the ladder. The ladder, the toolbox and the zapper each have a stored
 * state that decides what a tap does, so the tests enter with a state or bring it about and then
 * follow the exits. Items come in two ways, selected and tapped or dragged out of the first slot,
 * and both are tried. Taking something is checked with the inventory locked as well, where nothing
 * may change.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Scripts/Scene/Scenes/Scene99.h"
#include "tests/Scripts/Scene/Scenes/Act3TrailTest.h"

namespace act3trail_tests {
namespace {

class Act3TrailSiteTest : public Act3TrailTest {
 protected:
  void SetUp() override {
    Act3TrailTest::SetUp();
    AddSounds({"sfx_item_grass_01", "sfx_latch_toolboxopen_02", "sfx_item_taketool_01", "sfx_latch_small_01",
               "sfx_item_takeequipment_09"});
  }
};

TEST_F(Act3TrailSiteTest, WithoutTheLadderTheZapperIsOutOfReachAndThePoleSaysNothing) {
  EnterFrom(102, 105);
  EXPECT_TRUE(Has("toolbox_closed"));
  EXPECT_FALSE(Has("ladder"));
  // Two areas lie on the same pole. Without the ladder the zapper answers with a remark, and the
  // rest of the pole stays silent.
  TapOn("Scene105To108_zapper");
  EXPECT_EQ(Shown(), "INGAMETEXT_736");
  // Cleared first, so an empty label after the next tap shows that the pole itself said nothing.
  ClearLabel();
  TapOn("Scene105To108");
  EXPECT_EQ(Shown(), "");

  HoldItem("item_pliers");
  TapOn("Scene105To108_zapper");
  EXPECT_EQ(Shown(), "INGAMETEXT_736") << "a wrong item gets the same remark";
  ClearLabel();
  TapOn("Scene105To108");
  EXPECT_EQ(Shown(), "");
  // Time for a change of rooms to finish, had one been started by mistake.
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 105);
  // A wrong item is neither used up nor put away.
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_pliers"));
}

TEST_F(Act3TrailSiteTest, TheLadderDroppedOnThePoleStandsAtOnceAndLeadsUp) {
  for (const char* Target : {"Scene105To108", "Scene105To108_zapper"}) {
    EnterFrom(102, 105, {{"3_Ladder", "yes"}});
    // The drag starts from the first slot, so the rest has a meaning only if the ladder was really
    // taken.
    ASSERT_TRUE(Inventory().TakeItem("item_ladder"));
    StepSeconds(1.0);
    // The sound is counted before the drop, so that just this one placing is measured.
    const size_t GrassBefore = CountPlays("sfx_item_grass_01");
    DropFirstItemOn(Target);
    EXPECT_TRUE(Has("ladder")) << Target;
    EXPECT_DOUBLE_EQ(AlphaOf("ladder"), 1.0) << "no fade";
    EXPECT_EQ(ReadMainFromDisk("3_Ladder"), platform::Variant("placed"));
    EXPECT_EQ(Inventory().NumberOfItems, 0) << "used up";
    EXPECT_EQ(CountPlays("sfx_item_grass_01"), GrassBefore + 1);
    // Placing the ladder is all the drop does; climbing it takes a tap of its own.
    EXPECT_EQ(CurrentSceneNum(), 105);
    StopLevel();
  }
}

TEST_F(Act3TrailSiteTest, WithTheLadderStandingEitherTargetLeadsUpWhateverIsSelected) {
  for (const char* Target : {"Scene105To108", "Scene105To108_zapper"}) {
    EnterFrom(102, 105, {{"3_Ladder", "placed"}});
    EXPECT_TRUE(Has("ladder"));
    // The pliers were refused on the zapper while the ladder was missing. Now the selected item
    // must not matter, and neither area may bring the remark.
    HoldItem("item_pliers");
    TapOn(Target);
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), 108) << Target;
    EXPECT_EQ(Shown(), "") << "no remark";
    StopLevel();
  }
}

TEST_F(Act3TrailSiteTest, TheToolboxLeadsToTheLockWhileClosedAndInsideOnceOpen) {
  EnterFrom(102, 105);
  TapOn("Scene105To106");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 106);
  TapOn("Scene106Toolbox");
  EXPECT_EQ(Shown(), "INGAMETEXT_56");
  // The box itself only gives a remark while it is locked; the way to the lock is a separate area.
  TapOn("Scene106To99");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), Scene106::DialLock);

  // The lock is solved and returns to the open box, which clicks open.
  Store().SetValueInMain("3_Toolbox", "open");
  // This way in comes from the lock and clicks. The entry from the site at the end must not, so
  // the count has to stay at 1.
  MoveTo(107);
  EXPECT_EQ(CountPlays("sfx_latch_toolboxopen_02"), 1u);
  // The way back out of the box goes to the site and skips the lock, which has no more use once
  // solved.
  Scenes().GoBackScene();
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 105);
  EXPECT_TRUE(Has("toolbox_open"));
  // The same exit as at the start now leads straight inside, since it goes by the stored state of
  // the toolbox.
  TapOn("Scene105To106");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 107);
  EXPECT_EQ(CountPlays("sfx_latch_toolboxopen_02"), 1u) << "no click from the site";
}

// English players read the remark's own sentence, which must count the dials of the lock it
// leads to.
TEST_F(Act3TrailSiteTest, TheToolboxRemarkInEnglishCountsTheDialsOfItsLock) {
  // Fails at compile time if the lock gets another number of dials, as the sentence checked below
  // has the number written out as a word.
  static_assert(Scene99::NumDials == 8, "the remark names the lock's dials in words");
  // Replaces the German set up by the fixture before the room is entered, so the label shows the
  // sentence instead of its key.
  StoreInConfig({{"Language", "English"}});
  EnterFrom(105, 106);
  TapOn("Scene106Toolbox");
  EXPECT_NE(Shown().find("eight-digit dial lock"), std::string::npos) << Shown();
}

TEST_F(Act3TrailSiteTest, TheLockAndTheBoxAnswerADroppedItemAsATap) {
  EnterFrom(105, 106);
  HoldItem("item_pliers");
  DropFirstItemOn("Scene106Toolbox");
  EXPECT_EQ(Shown(), "INGAMETEXT_56");
  // The pliers are still in the first slot after the drop on the box, so the same item can be
  // dragged a second time.
  DropFirstItemOn("Scene106To99");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), Scene106::DialLock);
}

TEST_F(Act3TrailSiteTest, ThePliersAreTakenOnceTheInventoryAcceptsThem) {
  EnterFrom(105, 107, {{"3_Toolbox", "open"}});
  // The box calls itself empty only after the pliers are gone; the same tap brings a remark
  // further down.
  TapOn("Scene107Base");
  EXPECT_EQ(Shown(), "") << "nothing while the pliers are there";
  Inventory().LockInventory();
  TapOn("Scene107Pliers");
  EXPECT_TRUE(Has("pliers"));
  EXPECT_EQ(Main("3_Pliers"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapOn("Scene107Pliers");
  EXPECT_FALSE(Has("pliers"));
  // Picture and tap area go together, so a second tap finds nothing to take.
  EXPECT_FALSE(Has("Scene107Pliers"));
  EXPECT_EQ(ReadMainFromDisk("3_Pliers"), platform::Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_pliers");
  EXPECT_EQ(Shown(), "INGAMETEXT_471");
  EXPECT_EQ(CountPlays("sfx_item_taketool_01"), 1u);
  ClearLabel();
  TapOn("Scene107Base");
  EXPECT_EQ(Shown(), "INGAMETEXT_79");
  // Leaving and returning builds the box from the stored value, which must keep the pliers out.
  MoveTo(105);
  MoveTo(107);
  EXPECT_FALSE(Has("pliers"));
}

TEST_F(Act3TrailSiteTest, TheHatchOpensBeforeTheBatteryCanBeTakenAndHoldsTheWayOutBriefly) {
  EnterFrom(105, 108, {{"3_Ladder", "placed"}});
  // The open hatch and the battery are there from the start but transparent, so alpha tells
  // whether they are seen. The battery's tap area, in contrast, does not exist until the hatch is
  // open.
  EXPECT_DOUBLE_EQ(AlphaOf("open"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("battery"), 0.0);
  EXPECT_FALSE(Has("Scene108Battery"));
  TapOn("Scene108Hatch");
  EXPECT_EQ(ReadMainFromDisk("3_Zapper"), platform::Variant("open"));
  EXPECT_FALSE(Has("Scene108Hatch"));
  EXPECT_TRUE(Has("Scene108Battery"));
  // The latch sounds 0.15 s after the tap, so it is still silent here and heard at 0.17 s.
  EXPECT_EQ(CountPlays("sfx_latch_small_01"), 0u);
  Scenes().GoBackScene();
  StepSeconds(0.17);
  EXPECT_EQ(CountPlays("sfx_latch_small_01"), 1u) << "0.15 s after the tap";
  // The battery's area already exists, but the way out is held until 0.25 s after the tap, and
  // until then the battery must stay.
  TapOn("Scene108Battery");
  EXPECT_TRUE(Has("battery")) << "refused while the way out is held";
  // 0.17 + 0.1 makes 0.27 s, just past the hold; the battery is fully in view and can be taken.
  StepSeconds(0.1);
  EXPECT_DOUBLE_EQ(AlphaOf("battery"), 1.0);
  EXPECT_EQ(CurrentSceneNum(), 108) << "the back arrow was refused";
  EXPECT_TRUE(Current()->CanTransitionScene()) << "free 0.25 s after the tap";

  TapOn("Scene108Battery");
  EXPECT_FALSE(Has("battery"));
  EXPECT_FALSE(Has("Scene108Battery"));
  EXPECT_EQ(ReadMainFromDisk("3_Battery"), platform::Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_battery");
  EXPECT_EQ(Shown(), "INGAMETEXT_505");
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_09"), 1u);

  // Back at the site the zapper stands open without its battery; up again, nothing to tap.
  MoveTo(105);
  EXPECT_TRUE(Has("zapperopen"));
  EXPECT_FALSE(Has("battery"));
  MoveTo(108);
  EXPECT_DOUBLE_EQ(AlphaOf("open"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("battery"), 0.0);
  EXPECT_FALSE(Has("Scene108Hatch"));
  EXPECT_FALSE(Has("Scene108Battery"));
}

TEST_F(Act3TrailSiteTest, AnOpenZapperWithItsBatteryShowsBothAndTheBatteryWaitsForABusyInventory) {
  // Entered with the hatch already open, so both pictures stand at full alpha at once and there is
  // no hatch left to tap.
  EnterFrom(105, 108, {{"3_Zapper", "open"}});
  EXPECT_DOUBLE_EQ(AlphaOf("open"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("battery"), 1.0);
  EXPECT_FALSE(Has("Scene108Hatch"));
  // Same rule as for the pliers: a locked inventory leaves the battery in place and its value at
  // no, and the tap works after the unlock.
  Inventory().LockInventory();
  TapOn("Scene108Battery");
  EXPECT_TRUE(Has("battery"));
  EXPECT_EQ(Main("3_Battery"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapOn("Scene108Battery");
  EXPECT_EQ(Main("3_Battery"), platform::Variant("yes"));
}

}  // namespace
}  // namespace act3trail_tests
