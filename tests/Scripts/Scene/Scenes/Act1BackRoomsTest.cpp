/*
 * Plays the station's back rooms through taps and simulated time, then checks the components on
 * screen, the sounds played, the label text, the inventory and the saved progress. A test enters a
 * scene with chosen progress values, which decide what that scene builds, so the values must be
 * given at entry and not afterwards. Taps then change the progress, and several checks read it
 * back from disk to prove it was saved at once. Tests that need other starting values restart the
 * level and enter again. Checks on fades and animations depend on the exact seconds stepped before
 * them.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "tests/Scripts/Scene/Scenes/Act1BackSceneTest.h"

namespace act1back_tests {
namespace {

using platform::Variant;

class Act1BackRoomsTest : public Act1BackSceneTest {
 protected:
  void SetUp() override {
    // The base set-up registers the scenes and the buzzing ambience loop; the sounds below come on
    // top of it.
    Act1BackSceneTest::SetUp();
    AddSounds({"sfx_door_cupboard_01", "sfx_item_takesmall_06", "sfx_door_locker_03", "sfx_item_takeequipment_06",
               "sfx_item_takesmall_04", "sfx_paper_crumple_02", "sfx_item_takeglass_03", "sfx_clock_tick_02",
               "sfx_clock_tick_03", "sfx_clock_tick_04", "sfx_clock_tick_05", "sfx_clock_tick_06"});
  }

  // Adds up the plays of five recordings, sfx_clock_tick_02 to sfx_clock_tick_06, so the result
  // does not depend on which of them a tick uses. Callers subtract an earlier reading to count the
  // ticks of one stretch of time.
  size_t CountTicks() const {
    size_t Ticks = 0;
    for (int Tick = 2; Tick <= 6; ++Tick) Ticks += CountPlays("sfx_clock_tick_0" + std::to_string(Tick));
    return Ticks;
  }
  // Ends the running level so that the same test can call EnterAt again with other progress
  // values.
  void Restart() {
    StopLevel();
    StepFrames(1);
  }
};

TEST_F(Act1BackRoomsTest, TheCorridorLeadsOnAndTheCabinetIsOutOfReachInTheDark) {
  EnterAt(32);
  EXPECT_FALSE(BuzzingPlays()) << "the corridor starts no hum";
  EXPECT_FALSE(Has("faxlight"));
  EXPECT_FALSE(Has("lightson_sign_chinese"));
  TapOn("Scene32to33");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 33);
  EXPECT_TRUE(BuzzingPlays());
  TapOn("Scene33To34");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 34);
  Icons().TapOnBackArrow("");
  SettleTransition();
  EXPECT_TRUE(BuzzingPlays()) << "moving between the back rooms keeps the hum";
  Icons().TapOnBackArrow("");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 32);
  // The hum gets 1.1 s after the arrival, so the check allows it to fade out instead of demanding
  // silence at once.
  StepSeconds(1.1);
  EXPECT_FALSE(BuzzingPlays()) << "going back to the corridor ends it";
  Restart();

  EnterAt(33, {{"1_PowerOn", "no"}});
  EXPECT_FALSE(BuzzingPlays());
  TapOn("Scene33To34");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 33) << "no way to the cabinet in the dark";
  // The refusal is silent: the tap neither changes the scene nor leaves a text in the label.
  EXPECT_EQ(Shown(), "");
  TapOn("Scene33To35");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 35);
}

TEST_F(Act1BackRoomsTest, TheFaxLightBlinksInTheCorridorRoomsWhileTheFaxIsHalfPrinted) {
  for (const int Room : {32, 33}) {
    SCOPED_TRACE(Room);
    EnterAt(Room, {{"1_FaxMachine", "half"}});
    EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 0.0) << "dark first";
    StepSeconds(Act1Back::BlinkInterval);
    EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 1.0);
    // Ten further intervals are an even number of switches, so the light is back in the same
    // phase: lit after interval 1 and lit again after interval 11. An odd number here would find
    // it dark.
    StepSeconds(10 * Act1Back::BlinkInterval);
    EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 1.0) << "it goes on without end";
    // Both rooms blink, but the paper belongs to room 33 alone, so the expected value is false in
    // the pass for 32.
    EXPECT_EQ(Has("faxmachinepaper_half"), Room == 33);
    Restart();

    EnterAt(Room, {{"1_FaxMachine", "yes"}});
    EXPECT_FALSE(Has("faxlight"));
    EXPECT_EQ(Has("faxmachinepaper_full"), Room == 33);
    Restart();
  }
  // The language is set once, before both entries below, so that they differ only in the power.
  StoreInConfig({{"Language", "Japanese"}});
  EnterAt(32);
  EXPECT_TRUE(Has("lightson_sign_chinese"));
  Restart();
  EnterAt(32, {{"1_PowerOn", "no"}});
  EXPECT_FALSE(Has("lightson_sign_chinese")) << "the sign shows only with the lights on";
}

TEST_F(Act1BackRoomsTest, TheCabinetOpensAndGivesTheCoffee) {
  EnterAt(34);
  EXPECT_DOUBLE_EQ(AlphaOf("cabinetopen"), 0.0);
  EXPECT_FALSE(Has("Scene34Coffee"));
  TapOn("Scene34CabinetDoor");
  // The open cabinet is saved by the tap itself, while the door is still moving.
  EXPECT_EQ(ReadMainFromDisk("1_Cabinet"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_door_cupboard_01"), 1u);
  EXPECT_TRUE(Scenes().IsTransitioning());
  // Both ways out, the notice and the back arrow, are tried during the door animation. At 0.3 s it
  // still holds the scene, and the next 0.1 s lets it finish.
  TapOn("Scene34To49");
  Icons().TapOnBackArrow("");
  StepSeconds(0.3);
  EXPECT_EQ(CurrentSceneNum(), 34) << "exits wait for the door";
  EXPECT_TRUE(Scenes().IsTransitioning());
  StepSeconds(0.1);
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_DOUBLE_EQ(AlphaOf("cabinetopen"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("coffee"), 1.0);

  // Clearing the label first keeps a text from an earlier tap from being taken for the answer to
  // this one.
  ClearLabel();
  TapAt(0.25, 0.2);
  EXPECT_EQ(Shown(), "") << "the coffee is still there";
  // With the inventory locked the tap must change neither the progress nor the picture, because
  // the same tap has to work once the lock is gone.
  Inventory().LockInventory();
  TapOn("Scene34Coffee");
  EXPECT_EQ(Main("1_Coffee"), Variant("no")) << "a busy inventory leaves the coffee";
  EXPECT_TRUE(Has("coffee"));
  Inventory().UnlockInventory();
  TapOn("Scene34Coffee");
  EXPECT_EQ(ReadMainFromDisk("1_Coffee"), Variant("yes"));
  EXPECT_TRUE(Holds("item_coffee"));
  EXPECT_FALSE(Has("coffee"));
  EXPECT_FALSE(Has("Scene34Coffee"));
  EXPECT_EQ(Shown(), "INGAMETEXT_675");
  StepSeconds(0.5);
  TapAt(0.25, 0.2);
  EXPECT_EQ(Shown().find("INGAMETEXT"), std::string::npos) << "the English remark";
  Restart();

  // With the power back the remark waits for the printed fax.
  for (const char* Fax : {"half", "yes"}) {
    SCOPED_TRACE(Fax);
    EnterAt(34, {{"1_Cabinet", "open"}, {"1_Coffee", "placed"}, {"1_Fusebox", "solved"}, {"1_FaxMachine", Fax}});
    EXPECT_FALSE(Has("coffee"));
    ClearLabel();
    TapAt(0.25, 0.2);
    // One comparison covers both passes: for "half" the label must be empty, for "yes" it must
    // hold a text.
    EXPECT_EQ(Shown().empty(), std::string(Fax) == "half");
    Restart();
  }
}

TEST_F(Act1BackRoomsTest, TheNoticeAndThePosterRecordWhatWasSeen) {
  EnterAt(34);
  TapOn("Scene34To49");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 49);
  // Arriving in scene 49 is enough to record the notice; nothing in it has been tapped yet.
  EXPECT_EQ(ReadMainFromDisk("1_Missing4Seen"), Variant("yes"));
  EXPECT_TRUE(Has(BaseScrollableStoryElementScene::ScrollableButtonID));
  EXPECT_EQ(Current()->BackSceneNum, 34);
  Restart();

  EnterAt(50);
  EXPECT_EQ(ReadMainFromDisk("1_PosterInDarkSeen"), Variant("no")) << "seen in the light, nothing is noted";
  TapOn("Scene50Poster");
  EXPECT_EQ(Shown(), "INGAMETEXT_774");
  Restart();
  // The poster flag depends on the power at entry, so the dark case needs its own entry.
  EnterAt(50, {{"1_PowerOn", "no"}});
  EXPECT_EQ(ReadMainFromDisk("1_PosterInDarkSeen"), Variant("yes"));
  EXPECT_TRUE(Has("bottomright"));
}

TEST_F(Act1BackRoomsTest, TheOfficeClockTicksEverySecondLitOrDark) {
  EnterAt(37, {{"1_Locker", "open"}});
  EXPECT_FALSE(Has("lightson_time2")) << "the earlier time until the fuse box is repaired";
  EXPECT_TRUE(Has("flashlight"));
  EXPECT_TRUE(BuzzingPlays());
  TapOn("Scene37To39");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 39);
  EXPECT_TRUE(BuzzingPlays());
  // The first back arrow leads from 39 to 37 and the second from 37 to 25, where the hum has to
  // end.
  Icons().TapOnBackArrow("");
  SettleTransition();
  Icons().TapOnBackArrow("");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 25);
  StepSeconds(1.1);
  EXPECT_FALSE(BuzzingPlays());
  Restart();

  for (const char* Power : {"yes", "no"}) {
    SCOPED_TRACE(Power);
    EnterAt(37, {{"1_PowerOn", Power}, {"1_Fusebox", "solved"}});
    const size_t Before = CountTicks();
    // One tick a second gives three in 3.0 s, or two if the last falls just outside the window. A
    // clock started twice would give about six and fail the upper bound.
    StepSeconds(3.0);
    const size_t Ticks = CountTicks() - Before;
    EXPECT_GE(Ticks, 2u);
    EXPECT_LE(Ticks, 3u);
    // The later time needs the solved fuse box and the light. Both passes have the fuse box
    // solved, so only the power decides here.
    EXPECT_EQ(Has("lightson_time2"), std::string(Power) == "yes");
    EXPECT_EQ(Has("coffeepot"), std::string(Power) == "yes");
    Restart();
  }
}

TEST_F(Act1BackRoomsTest, TheClosedLockerOffersOnlyItsLock) {
  EnterAt(38);
  EXPECT_TRUE(Has("Scene38To53"));
  EXPECT_FALSE(Has("TapOnSceneStoryElement"));
  EXPECT_FALSE(Has("Scene37Flashlight"));
  // IsLocked also returns true for a component that does not exist, so this check holds whether
  // the close-up's layers are present but locked or absent.
  EXPECT_TRUE(IsLocked("SceneStoryBackground"));
  EXPECT_TRUE(IsLocked("SceneStoryForeground"));
  EXPECT_EQ(CountPlays("sfx_door_locker_03"), 0u);
  TapOn("Scene38To53");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 53);
  // Scene 53 is registered as a plain location without a working lock, so the test writes the
  // solved state itself before going back.
  Store().SetValueInMain("1_Locker", "open");
  Icons().TapOnBackArrow("");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 38);
  EXPECT_EQ(CountPlays("sfx_door_locker_03"), 1u) << "the lock just opened";
  EXPECT_TRUE(Has("TapOnSceneStoryElement"));
}

TEST_F(Act1BackRoomsTest, TheOpenLockerGivesTheFlashlightAndTheHairPinFromTheNote) {
  EnterAt(38, {{"1_Locker", "open"}, {"1_PowerOn", "no"}});
  TapOn("Scene37Flashlight");
  EXPECT_EQ(ReadMainFromDisk("1_Flashlight"), Variant("yes"));
  EXPECT_TRUE(Holds("item_flashlight_off"));
  EXPECT_FALSE(Has("flashlight"));
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_06"), 1u);
  StepSeconds(0.5);
  // A second tap on the same spot must not hand out the flashlight again, which the unchanged
  // sound count shows.
  TapOn("Scene37Flashlight");
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_06"), 1u);

  TapOn("Scene38HairPin");
  EXPECT_EQ(Main("1_HairPin"), Variant("no")) << "the pin is reached only in the open note";
  TapOn("TapOnSceneStoryElement");
  EXPECT_EQ(ReadMainFromDisk("1_LockerNoteSeen"), Variant("yes")) << "in the dark too";
  EXPECT_EQ(CountPlays("sfx_paper_crumple_02"), 1u);
  // The tap at 0.1 s falls into the fade and is refused. After 0.35 s in all, the pin has full
  // alpha and can be taken.
  StepSeconds(0.1);
  TapOn("Scene38HairPin");
  EXPECT_EQ(Main("1_HairPin"), Variant("no")) << "not while the note fades in";
  StepSeconds(0.25);
  EXPECT_DOUBLE_EQ(AlphaOf("storyelement_hairpin"), 1.0);
  TapOn("Scene38HairPin");
  EXPECT_EQ(ReadMainFromDisk("1_HairPin"), Variant("yes"));
  EXPECT_TRUE(Holds("item_hairpin"));
  for (const char* Gone : {"Scene38HairPin", "storyelement_hairpin", "hairpin"}) EXPECT_FALSE(Has(Gone)) << Gone;
  EXPECT_EQ(Shown(), "INGAMETEXT_764");
  EXPECT_DOUBLE_EQ(AlphaOf(BaseStoryElementScene::StoryElementImageID), 1.0) << "the note stays open";

  TapOn("SceneStoryForeground");
  EXPECT_EQ(Shown(), "INGAMETEXT_763");
  TapBackground();
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(AlphaOf(BaseStoryElementScene::StoryElementImageID), 0.0);
  EXPECT_TRUE(IsLocked("SceneStoryBackground"));
}

TEST_F(Act1BackRoomsTest, TheDeskGivesThePotAndSharesOneCloseUpBetweenItsPictures) {
  EnterAt(39);
  // The typed pointer gives access to the scene's own fields, and the assertion ends the test
  // before a null pointer could be used.
  auto* Desk = CurrentAs<Scene39>();
  ASSERT_NE(Desk, nullptr);
  TapOn("Scene39CoffeePot");
  EXPECT_EQ(ReadMainFromDisk("1_CoffeePot"), Variant("yes"));
  EXPECT_TRUE(Holds("item_coffeepot"));
  EXPECT_FALSE(Has("Scene39CoffeePot"));
  EXPECT_EQ(CountPlays("sfx_item_takeglass_03"), 1u);
  StepSeconds(0.5);

  TapOn("TapOnSceneStoryElement1");
  StepSeconds(0.3);
  // Kept to compare addresses later: the second picture must appear in this same component.
  const BaseComponent* CloseUp = Desk->StoryElementImage.Get();
  ASSERT_NE(CloseUp, nullptr);
  EXPECT_EQ(Desk->LoadedStoryElement, 1);
  EXPECT_FALSE(Has(Scene39::PotOverlayID)) << "the pot was taken";
  EXPECT_DOUBLE_EQ(AlphaOf("scene39_lightson_storyelement1_Language"), 1.0);
  const Vector4QVL FirstArea = BoxOf("SceneStoryForeground");
  TapOn("SceneStoryForeground");
  EXPECT_EQ(Shown(), "INGAMETEXT_766");
  TapBackground();
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(AlphaOf("scene39_lightson_storyelement1_Language"), 0.0);

  TapOn("TapOnSceneStoryElement2");
  StepSeconds(0.3);
  EXPECT_EQ(Desk->StoryElementImage.Get(), CloseUp) << "the one close-up image is reused";
  EXPECT_EQ(Desk->LoadedStoryElement, 2);
  EXPECT_NE(BoxOf("SceneStoryForeground").X, FirstArea.X) << "the foreground follows the open close-up";
  TapOn("SceneStoryForeground");
  EXPECT_EQ(Shown(), "INGAMETEXT_767");
  TapBackground();
  StepSeconds(0.3);
  // Returning to the first picture asks again for a component name that is already in use, and the
  // logged warning is part of the expected result.
  TapOn("TapOnSceneStoryElement1");
  StepSeconds(0.3);
  EXPECT_EQ(Desk->LoadedStoryElement, 1);
  EXPECT_TRUE(LogContains("WARNING: Component already exists with name scene39_lightson_storyelement1_Language"));
  Restart();

  EnterAt(39, {{"1_PowerOn", "no"}});
  EXPECT_FALSE(Has("coffeepot"));
  EXPECT_FALSE(Has("Scene39CoffeePot"));
  const size_t Before = CountTicks();
  StepSeconds(2.0);
  EXPECT_GE(CountTicks() - Before, 1u) << "the desk clock ticks in the dark";
}

TEST_F(Act1BackRoomsTest, ThePotOverlayShowsInTheLitPolaroidWhileThePotStands) {
  EnterAt(39);
  TapOn("TapOnSceneStoryElement1");
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(AlphaOf(Scene39::PotOverlayID), 1.0);
  TapBackground();
  // At 0.1 s after the closing tap the overlay still has full alpha, and at 0.3 s it has none, so
  // the wait and the fade both fit into that time.
  StepSeconds(0.1);
  EXPECT_DOUBLE_EQ(AlphaOf(Scene39::PotOverlayID), 1.0) << "it waits before it fades";
  StepSeconds(0.2);
  EXPECT_DOUBLE_EQ(AlphaOf(Scene39::PotOverlayID), 0.0);
}

}  // namespace
}  // namespace act1back_tests
