/*
 * Exercises the close-up of a cabinet, scene 59, whose six drawers stand in two rows: 1 to 3 above
 * 4 to 6, so that 1 covers 4, 2 covers 5 and 3 covers 6. A tap changes the live state in
 * DrawersState, and pictures, shadows and active hotspots must follow the state of both drawers in
 * a pair. Drawer 6 holds the agate, which can be reached only while drawer 3 is closed. The states
 * reach the saved progress only when the player leaves by the back arrow or the home icon, and
 * scene 58 then draws the cabinet from them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act2visitor_tests {
namespace {

// Names the hotspot over a closed front, for example Button_scene59_drawer4_closed; the picture
// has the same name without "Button_".
std::string ClosedArea(int Drawer) { return "Button_scene59_drawer" + std::to_string(Drawer) + "_closed"; }
std::string OpenArea(int Drawer) { return "Button_scene59_drawer" + std::to_string(Drawer) + "_open"; }

class Act2VisitorCabinetTest : public Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    AddSounds({"sfx_drawer_open_03", "sfx_drawer_close_02", "sfx_item_takesmall_01"});
  }

  Scene59* Cabinet() const { return CurrentAs<Scene59>(); }
  // Hotspots stay in the room when they are out of use, so existing is not enough: one answers
  // only if it is also unlocked and visible.
  bool Answers(const std::string& ID) const {
    const BaseComponent* Area = Current()->GetComponentByName(ID);
    return Area != nullptr && !Area->bLockInteraction && Area->IsVisible();
  }
  // Each tap waits out the drawers' short lock.
  void TapAndWait(const std::string& ID) {
    TapOn(ID);
    StepSeconds(0.3);
  }
  // Reads the live state, which can differ from the saved one until the close-up is left; at()
  // throws for an unknown drawer.
  std::string State(int Drawer) const { return Cabinet()->DrawersState.at(Drawer); }
};

TEST_F(Act2VisitorCabinetTest, WithAllDrawersClosedOnlyTheSixFrontsAnswer) {
  EnterAt(59);
  ASSERT_NE(Cabinet(), nullptr);
  for (int Drawer = 1; Drawer <= 6; ++Drawer) {
    EXPECT_TRUE(Answers(ClosedArea(Drawer))) << Drawer;
    EXPECT_FALSE(Answers(OpenArea(Drawer))) << Drawer;
    EXPECT_DOUBLE_EQ(AlphaOf("scene59_drawer" + std::to_string(Drawer) + "_closed"), 1.0);
  }
  EXPECT_FALSE(Answers("agatebutton"));
  EXPECT_DOUBLE_EQ(AlphaOf("agate"), 0.0);
  // The three shadows belong to open middle drawers, so with everything closed all are
  // transparent.
  for (const char* Shadow : {"scene59_drawer2_open_drawer5_closed_shadow", "scene59_drawer2_open_drawer5_open_shadow",
                             "scene59_drawer5_open_shadow"}) {
    EXPECT_DOUBLE_EQ(AlphaOf(Shadow), 0.0) << Shadow;
  }
}

TEST_F(Act2VisitorCabinetTest, AnOpenUpperDrawerCoversTheOneBelowUntilItIsClosed) {
  EnterAt(59);
  TapAndWait(ClosedArea(1));
  EXPECT_EQ(State(1), "open");
  EXPECT_EQ(CountPlays("sfx_drawer_open_03"), 1u);
  // One picture shows both drawers of a pair, so opening drawer 1 brings in the version with
  // drawer 4 closed and locks the front of drawer 4.
  EXPECT_DOUBLE_EQ(AlphaOf("scene59_drawer1_open_drawer4_closed"), 1.0);
  EXPECT_FALSE(Answers(ClosedArea(4)));
  EXPECT_TRUE(Answers(OpenArea(1)));

  // A tap on drawer 4's front now reaches the open drawer above it, which closes.
  TapAndWait(ClosedArea(4));
  EXPECT_EQ(State(1), "closed");
  EXPECT_EQ(State(4), "closed");
  EXPECT_EQ(CountPlays("sfx_drawer_close_02"), 1u);
  EXPECT_DOUBLE_EQ(AlphaOf("scene59_drawer1_open_drawer4_closed"), 0.0);
  // The last tap was spent on closing drawer 1, so drawer 4 needs a second one to open.
  TapAndWait(ClosedArea(4));
  EXPECT_EQ(State(4), "open");
  EXPECT_DOUBLE_EQ(AlphaOf("scene59_drawer4_open"), 1.0);
  EXPECT_TRUE(Answers(ClosedArea(1))) << "the upper drawer opens over it again";
  TapAndWait(ClosedArea(1));
  // The picture of both open replaces the one of drawer 4 alone; showing both would draw drawer 4
  // twice.
  EXPECT_DOUBLE_EQ(AlphaOf("scene59_drawer1_open_drawer4_open"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("scene59_drawer4_open"), 0.0);
}

TEST_F(Act2VisitorCabinetTest, ASecondTapWithinAQuarterSecondDoesNothing) {
  EnterAt(59);
  // Plain TapOn, since TapAndWait would step over the lock under test. The tap at 0.1 s is
  // ignored, and the one at 0.3 s, past the quarter second, closes the drawer.
  TapOn(ClosedArea(2));
  StepSeconds(0.1);
  TapOn(OpenArea(2));
  EXPECT_EQ(State(2), "open");
  StepSeconds(0.2);
  TapOn(OpenArea(2));
  EXPECT_EQ(State(2), "closed");
}

TEST_F(Act2VisitorCabinetTest, TheMiddleShadowsFollowDrawersTwoAndFive) {
  EnterAt(59);
  const std::string Closed = "scene59_drawer2_open_drawer5_closed_shadow";
  const std::string Open = "scene59_drawer2_open_drawer5_open_shadow";
  const std::string Lower = "scene59_drawer5_open_shadow";
  // One shadow at a time: the lower one for drawer 5 alone, the "open" one for 2 and 5 together,
  // and the "closed" one for drawer 2 alone.
  TapAndWait(ClosedArea(5));
  EXPECT_DOUBLE_EQ(AlphaOf(Lower), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf(Open), 0.0);
  TapAndWait(ClosedArea(2));
  EXPECT_DOUBLE_EQ(AlphaOf(Lower), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf(Open), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf(Closed), 0.0);
  // Calls the handler instead of tapping the screen, so that drawer 5 closes while drawer 2 stays
  // open above it.
  Cabinet()->TapOnDrawer(OpenArea(5));
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(AlphaOf(Closed), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf(Open), 0.0);
}

TEST_F(Act2VisitorCabinetTest, TheAgateShowsOnlyWithItsDrawerOpenAndTheOneAboveClosed) {
  EnterAt(59);
  // Drawer 3 is still closed here, so opening drawer 6 both shows the agate and frees its button.
  TapAndWait(ClosedArea(6));
  EXPECT_DOUBLE_EQ(AlphaOf("agate"), 1.0);
  EXPECT_TRUE(Answers("agatebutton"));
  TapAndWait(ClosedArea(3));
  EXPECT_DOUBLE_EQ(AlphaOf("agate"), 0.0);
  EXPECT_FALSE(Answers("agatebutton"));

  // On the locked agate the tap reaches drawer 3 above it.
  TapAndWait("agatebutton");
  EXPECT_EQ(State(3), "closed");
  // The tap only closed the drawer above: the agate is visible again but has not been taken.
  EXPECT_EQ(Main("2_Gemstone1"), platform::Variant("no"));
  EXPECT_DOUBLE_EQ(AlphaOf("agate"), 1.0);

  // A busy inventory leaves it in the drawer; the next tap takes it.
  Inventory().LockInventory();
  TapAndWait("agatebutton");
  EXPECT_TRUE(Has("agate"));
  Inventory().UnlockInventory();
  TapAndWait("agatebutton");
  // Picture and button are removed for good, not just hidden, so opening and closing drawers has
  // nothing to bring back.
  EXPECT_FALSE(Has("agate"));
  EXPECT_FALSE(Has("agatebutton"));
  EXPECT_EQ(ReadMainFromDisk("2_Gemstone1"), platform::Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_gemstone1");
  EXPECT_EQ(CountPlays("sfx_item_takesmall_01"), 1u);

  // It never returns, whatever the drawers do or on the next visit.
  TapAndWait(OpenArea(6));
  TapAndWait(ClosedArea(6));
  EXPECT_FALSE(Has("agate"));
  Scenes().GoBackScene();
  SettleTransition();
  MoveTo(59);
  EXPECT_FALSE(Has("agate"));
  EXPECT_FALSE(Has("agatebutton"));
}

TEST_F(Act2VisitorCabinetTest, TheDrawersAreSavedWhenTheCloseUpIsLeftAndNotBefore) {
  // Drawer 6 starts open from the saved value, which lets the test check a change in each
  // direction.
  EnterAt(59, {{"2_Drawer6", "open"}});
  EXPECT_EQ(State(6), "open");
  TapAndWait(ClosedArea(2));
  TapAndWait(OpenArea(6));
  // The drawers have already moved on screen, but the disk still has the values from before the
  // visit.
  EXPECT_EQ(ReadMainFromDisk("2_Drawer2"), platform::Variant("closed"));
  EXPECT_EQ(ReadMainFromDisk("2_Drawer6"), platform::Variant("open"));

  Scenes().GoBackScene();
  // Read before the transition settles: the save happens as leaving starts, in time for scene 58
  // to build from it.
  EXPECT_EQ(ReadMainFromDisk("2_Drawer2"), platform::Variant("open"));
  EXPECT_EQ(ReadMainFromDisk("2_Drawer6"), platform::Variant("closed"));
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 58);
  // The room shows the pair 2 and 5 as one picture, with drawer 2 open over a closed 5, and drawer
  // 6 by itself.
  EXPECT_TRUE(Has("scene58_drawer2_open_drawer5_closed"));
  EXPECT_TRUE(Has("scene58_drawer6_closed"));
}

TEST_F(Act2VisitorCabinetTest, TheHomeIconSavesTheDrawersAndClosingTheGameKeepsTheOldOnes) {
  EnterAt(59);
  TapAndWait(ClosedArea(3));
  // Ends the level without going through the leave hook, so the opened drawer is forgotten.
  StopLevel();
  EXPECT_EQ(ReadMainFromDisk("2_Drawer3"), platform::Variant("closed")) << "closed without leaving";

  EnterAt(59);
  // The drawer is closed again on this visit, which is why the same front can be tapped to open
  // it.
  TapAndWait(ClosedArea(3));
  Icons().TapOnHome("HomeIcon");
  EXPECT_EQ(ReadMainFromDisk("2_Drawer3"), platform::Variant("open"));
  EXPECT_FALSE(Current()->bPrepSceneForDeletion) << "the leave hook writes the drawers and nothing else";
}

}  // namespace
}  // namespace act2visitor_tests
