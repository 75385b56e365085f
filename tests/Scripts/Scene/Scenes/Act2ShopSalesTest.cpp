/*
 * Checks the gift shop's sales room (70), the shelf (71), the fish (72) and the cash register (73)
 * by entering them with chosen progress values, tapping hotspots and reading what is drawn, said,
 * held and saved. The rooms share their progress values, so an object taken or placed in one is
 * gone or visible in another. Settings such as language, colour-blind mode and window size are put
 * in place before a room is entered, since they decide which pictures and offsets it loads with. A
 * test that enters more than once calls StopLevel between the visits.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Window.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "tests/Scripts/Scene/Scenes/Act2ShopTest.h"

namespace act2shop_tests {
namespace {

using platform::Variant;

class Act2ShopSalesTest : public Act2ShopTest {
 protected:
  void SetUp() override {
    Act2ShopTest::SetUp();
    // The quartz and the viewfinder disc share the card sound, so a test that takes both would
    // count it twice.
    AddSounds({"sfx_item_takecard_02", "sfx_item_takecoin_02", "sfx_misc_cashregister_01"});
  }
};

TEST_F(Act2ShopSalesTest, TheSalesRoomDrawsWhatHasBeenTakenOrOpenedElsewhere) {
  struct Case {
    // Values not listed keep their defaults, so an empty map is a shop where nothing has been
    // taken or opened.
    std::map<std::string, Variant> Stored;
    std::vector<std::string> Shown;
    std::vector<std::string> Absent;
  };
  // The disc appears in this room only when "placed"; with "yes" it is taken but not yet put in,
  // and stays hidden. The handle is drawn while it has not been taken, and the number 3 does not
  // pass for that state, so it is left out.
  const std::vector<Case> Cases = {
      {{}, {"text", "furnacehandle", "quartz", "light1", "light4"}, {"viewfinderdisc", "cashregister"}},
      {{{"2_FurnaceHandle", "yes"}, {"2_Gemstone4", "placed"}, {"2_CashRegister", "open"}, {"2_ViewfinderDisc", "placed"}},
       {"viewfinderdisc", "cashregister"},
       {"furnacehandle", "quartz"}},
      {{{"2_ViewfinderDisc", "yes"}, {"2_FurnaceHandle", 3}}, {}, {"viewfinderdisc", "furnacehandle"}},
  };
  for (const Case& Each : Cases) {
    EnterFrom(68, 70, Each.Stored);
    for (const std::string& ID : Each.Shown) EXPECT_TRUE(Has(ID)) << ID;
    for (const std::string& ID : Each.Absent) EXPECT_FALSE(Has(ID)) << ID;
    StopLevel();
  }
}

TEST_F(Act2ShopSalesTest, TheShopsSignsFollowTheLanguage) {
  // Stored once for all three rooms. The language becomes part of the file name, as in
  // scene70_text_Spanish.png, while the component keeps the plain name "text".
  StoreInConfig({{"Language", "Spanish"}});
  EnterAt(70);
  EXPECT_TRUE(AskedFor(70, "scene70_text_Spanish.png"));
  MoveTo(71);
  EXPECT_TRUE(AskedFor(71, "scene71_text_Spanish.png"));
  MoveTo(72);
  EXPECT_TRUE(AskedFor(72, "scene72_text_Spanish.png"));
  EXPECT_TRUE(Has("text"));
}

TEST_F(Act2ShopSalesTest, TheSalesRoomAndTheShelfLeadOn) {
  struct Case {
    int Room;
    std::string Exit;
    int Dest;
  };
  // Each row is a room, the exit tapped there and the room it must reach; going back must then
  // return to the first.
  for (const Case& Each : std::vector<Case>{{70, "Scene70To71", 71},
                                            {70, "Scene70To74", 74},
                                            {71, "Scene71To72", 72},
                                            {71, "Scene71To73", 73}}) {
    EnterAt(Each.Room);
    TapOn(Each.Exit);
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Each.Dest) << Each.Exit;
    // The exits lie over other hotspots, and a tap must be handled by the topmost alone.
    EXPECT_EQ(Shown(), "") << "the shelf beneath the register's way gets nothing";
    Scenes().GoBackScene();
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Each.Room);
    StopLevel();
  }
  // EnterAt names no room the player came from, yet the way back from the sales room is the back
  // room.
  EnterAt(70);
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 68);
}

TEST_F(Act2ShopSalesTest, TheQuartzIsTakenOnceAndItsPlaceStaysQuietOnLaterVisits) {
  EnterFrom(70, 71, {{"2_CashRegister", "open"}});
  EXPECT_TRUE(AskedFor(71, "scene71.png"));
  EXPECT_TRUE(Has("Base"));
  EXPECT_TRUE(Has("cashregister_open"));
  EXPECT_TRUE(Has("furnacehandle"));
  EXPECT_TRUE(Has("light3"));
  // The cast gives access to the dust's own settings; a missing entry makes at() throw, which also
  // fails the test.
  const auto* Dust = dynamic_cast<const DustParticleAnimationScene*>(Current()->Animations.at("DustParticles1").Get());
  ASSERT_NE(Dust, nullptr);
  EXPECT_TRUE(Dust->IsAnimationStarted());
  EXPECT_EQ(Dust->NumParticles, 22);
  EXPECT_DOUBLE_EQ(Dust->BaseAlpha, 0.75);
  EXPECT_EQ(Dust->CustomMaskValue, 32);

  // Kept as a point because the hotspot disappears with the quartz, and later taps must hit the
  // same spot.
  const platform::Vec2 Quartz = CentreOfComponent("TapOnGemstone");
  // With the inventory locked the tap is refused but still swallowed, so the shelf beneath gives
  // no remark either.
  Inventory().LockInventory();
  Tap(Quartz);
  EXPECT_TRUE(Has("quartz"));
  EXPECT_EQ(Main("2_Gemstone4"), Variant("no"));
  EXPECT_EQ(Shown(), "");
  Inventory().UnlockInventory();
  Tap(Quartz);
  EXPECT_FALSE(Has("quartz"));
  EXPECT_FALSE(Has("TapOnGemstone"));
  EXPECT_EQ(ReadMainFromDisk("2_Gemstone4"), Variant("yes"));
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_gemstone4"});
  EXPECT_EQ(CountPlays("sfx_item_takecard_02"), 1u);
  EXPECT_FALSE(Shown().empty());

  MoveTo(70);
  EXPECT_FALSE(Has("quartz"));
  MoveTo(71);
  // The hotspot vanished when the quartz was taken, but a later visit builds it again without the
  // picture. It then only catches taps, which keeps the shelf silent at this spot while it answers
  // elsewhere.
  ASSERT_TRUE(Has("TapOnGemstone"));
  EXPECT_FALSE(Has("quartz"));
  ClearLabel();
  Tap(Quartz);
  EXPECT_EQ(Shown(), "") << "neither a second quartz nor the shelf's remark";
  EXPECT_EQ(HeldItems().size(), 1u);
  TapOn("TapOnShelf");
  EXPECT_FALSE(Shown().empty());
}

TEST_F(Act2ShopSalesTest, TheShelfKeepsLessOfItsPictureOnNarrowWindows) {
  struct Case {
    platform::Vec2i Window;
    double Bias;
  };
  // The widths give ratios of about 1.33, 1.78 and 2.0 to the height of 1080. Only the first gets
  // the narrow bias, so the limit lies between the first two, and the touch shift is the same for
  // all.
  for (const Case& Each : std::vector<Case>{{{1440, 1080}, Scene71::NarrowOffsetXBias},
                                            {{1920, 1080}, Scene71::WideOffsetXBias},
                                            {{2160, 1080}, Scene71::WideOffsetXBias}}) {
    SCOPED_TRACE(Each.Window.x);
    // Must come before EnterAt, because the room works out its offset for the window it is loaded
    // in.
    platform::Window::SetSize(Each.Window);
    EnterAt(71);
    EXPECT_DOUBLE_EQ(Current()->ScreenOffsetXBias, Each.Bias);
    EXPECT_DOUBLE_EQ(Current()->ScreenGlobalShiftX, Scene71::TouchGlobalShiftX);
    EXPECT_FALSE(Current()->bDidOverrideOffsetOrShift);
    StopLevel();
  }
}

TEST_F(Act2ShopSalesTest, TheFishIsSeenOnTheFirstVisitOnly) {
  EnterFrom(71, 72);
  EXPECT_EQ(ReadMainFromDisk("2_FishSeen"), Variant("yes"));
  TapOn("TapOnFish");
  EXPECT_EQ(Shown(), "INGAMETEXT_785");
  StopLevel();
  // An unknown value stays as it is, since entering replaces only "no"; a room that wrote "yes"
  // each time would fail here.
  EnterFrom(71, 72, {{"2_FishSeen", "maybe"}});
  EXPECT_EQ(Main("2_FishSeen"), Variant("maybe")) << "written only from \"no\"";
}

TEST_F(Act2ShopSalesTest, TheClosedRegisterGivesItsRemarksAndItsKeypadLeadsToThePuzzle) {
  EnterFrom(71, 73);
  EXPECT_TRUE(AskedFor(73, "scene73_closed.png"));
  EXPECT_TRUE(Has("closed_tape"));
  EXPECT_FALSE(Has("TapOnCoins"));
  TapOn("TapOnCashRegister");
  EXPECT_EQ(Shown(), "INGAMETEXT_786");
  TapOn("TapOnBase");
  EXPECT_EQ(Shown(), "INGAMETEXT_787");
  // The label must be empty before the keypad is tapped, or the base's remark would hide whether
  // the register beneath answered too.
  ClearLabel();
  TapOn("Scene73To23");
  EXPECT_EQ(Shown(), "") << "the keypad lies above the register";
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 23);
  // Coming from the keypad is not enough for the ring: the register must be open as well. The next
  // test covers the open one.
  MoveTo(73);
  EXPECT_EQ(CountPlays("sfx_misc_cashregister_01"), 0u) << "back from the keypad, still closed";
}

TEST_F(Act2ShopSalesTest, TheRegisterOpenedAtTheKeypadRingsOnceAndItsCoinsAndDiscCanBeTaken) {
  // Open and entered from scene 23, the two conditions under which the register rings.
  EnterFrom(23, 73, {{"2_CashRegister", "open"}});
  EXPECT_EQ(CountPlays("sfx_misc_cashregister_01"), 1u);
  EXPECT_TRUE(AskedFor(73, "scene73_open.png"));
  EXPECT_TRUE(Has("open_tape"));
  EXPECT_FALSE(Has("Scene73To23"));
  EXPECT_FALSE(Has("TapOnCashRegister"));

  TapOn("TapOnCoins");
  EXPECT_EQ(Shown(), "INGAMETEXT_671");
  StepSeconds(1.0);
  TapOn("TapOnViewfinderDisc");
  EXPECT_EQ(Shown(), "INGAMETEXT_672");
  // Each take removes the picture and its hotspot together, so no invisible spot is left to tap.
  for (const char* Gone : {"open_coins", "TapOnCoins", "open_viewfinderdisc", "TapOnViewfinderDisc"}) {
    EXPECT_FALSE(Has(Gone)) << Gone;
  }
  EXPECT_EQ(ReadMainFromDisk("2_Coins"), Variant("yes"));
  EXPECT_EQ(ReadMainFromDisk("2_ViewfinderDisc"), Variant("yes"));
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_coins", "item_viewfinderdisc"}));
  EXPECT_EQ(CountPlays("sfx_item_takecoin_02"), 1u);
  EXPECT_EQ(CountPlays("sfx_item_takecard_02"), 1u);

  // The register is still open, but this time the player comes from the shelf, so the count stays
  // at one.
  MoveTo(71);
  MoveTo(73);
  EXPECT_EQ(CountPlays("sfx_misc_cashregister_01"), 1u) << "coming from the shelf rings nothing";
  EXPECT_FALSE(Has("open_coins"));
  EXPECT_FALSE(Has("open_viewfinderdisc"));
}

TEST_F(Act2ShopSalesTest, ARefusedTakeAtTheRegisterLeavesTheCoins) {
  // A disc that is "placed" is in the viewfinder, so the open register must not show it, just as
  // if it had only been taken.
  EnterFrom(71, 73, {{"2_CashRegister", "open"}, {"2_ViewfinderDisc", "placed"}});
  EXPECT_FALSE(Has("open_viewfinderdisc"));
  Inventory().LockInventory();
  TapOn("TapOnCoins");
  EXPECT_TRUE(Has("open_coins"));
  EXPECT_EQ(Main("2_Coins"), Variant("no"));
  EXPECT_EQ(CountPlays("sfx_item_takecoin_02"), 0u);
}

TEST_F(Act2ShopSalesTest, ColourBlindPlayersSeeTheMarkedTapeInBothLayouts) {
  // The setting outlasts StopLevel and so holds for both visits. In the open layout the marked
  // tape replaces the usual one and is not laid over it.
  StoreInConfig({{"ColorBlindMode", true}});
  EnterFrom(71, 73);
  EXPECT_TRUE(AskedFor(73, "scene73_closed_tape_cb.png"));
  EXPECT_TRUE(Has("closed_tape_cb"));
  StopLevel();
  EnterFrom(71, 73, {{"2_CashRegister", "open"}});
  EXPECT_TRUE(AskedFor(73, "scene73_open_tape_cb.png"));
  EXPECT_TRUE(Has("open_tape_cb"));
  EXPECT_FALSE(Has("open_tape"));
}

}  // namespace
}  // namespace act2shop_tests
