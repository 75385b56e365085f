/*
 * Checks the pipe opening in room 130, where a flashlight has to light the dark before water can
 * be poured in to bring up a compass. 3_PipeFlashlight and 3_Battery decide whether the light dies
 * or stays, 3_WashroomPipe whether the water is up, and 3_Compass whether the compass is taken.
 * The keys are written at the tap while the pictures follow over time, so the tests read the save
 * at once and step the clock before they check the alpha values. During these animations the way
 * out is locked.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/Scripts/Scene/Scenes/Act3IndoorTest.h"

namespace act3indoor_tests {
namespace {

// From the tap to the dark opening: 0.55 s up, then the eight steps of the flicker-out.
constexpr double FlickerOutTime = 1.5675;

class Act3IndoorPipeTest : public Act3IndoorTest {
 protected:
  void SetUp() override {
    Act3IndoorTest::SetUp();
    AddSounds({"sfx_puzzle_button_21", "sfx_misc_waterpour_02", "sfx_item_takefromwater_01"});
    StoreInConfig({{"Language", "French"}});
  }
  void EnterOpening(std::map<std::string, platform::Variant> Values) {
    // emplace does not replace an existing entry, so a test can pass its own value for this key
    // and keep it.
    Values.emplace("3_WashroomPipe", "removed");
    EnterAt(130, std::move(Values));
  }
};

TEST_F(Act3IndoorPipeTest, WithoutTheBatteryTheLightFlickersOutAndDies) {
  // "yes" means the battery is owned but not yet in the flashlight; "combined" is the value that
  // makes the light last.
  EnterOpening({{"3_PipeFlashlight", "no"}, {"3_Battery", "yes"}});
  EXPECT_DOUBLE_EQ(AlphaOf("lighton"), 0.0);
  TapOn("Scene130Pipe");
  EXPECT_EQ(Shown(), "INGAMETEXT_124") << "before the first try";

  HoldItem("item_flashlight_off");
  TapOn("Scene130Pipe");
  EXPECT_EQ(ReadMainFromDisk("3_PipeFlashlight"), platform::Variant("off")) << "from the tap on";
  // The inventory swaps one item for another while the light burns: "item_flashlight_off" becomes
  // "item_flashlight_on", and back again once the light is out.
  EXPECT_TRUE(Holds("item_flashlight_on"));
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u);

  // Just past the 0.55 s in which the light comes up, at the start of the flicker-out.
  StepSeconds(0.56);
  EXPECT_NEAR(AlphaOf("lighton"), 0.4225, 0.02) << "dim, not full";
  Scenes().GoBackScene();
  // Brings the clock to 1.4675 s after the tap, 0.1 s before the end. The 0.15 s further down then
  // lead to 1.6175 s, just past it.
  StepSeconds(FlickerOutTime - 0.56 - 0.1);
  EXPECT_EQ(CurrentSceneNum(), 130) << "no way out during the flicker-out";
  EXPECT_TRUE(Holds("item_flashlight_on"));
  StepSeconds(0.15);
  EXPECT_DOUBLE_EQ(AlphaOf("lighton"), 0.0);
  EXPECT_TRUE(Holds("item_flashlight_off")) << "the flashlight ends switched off";
  EXPECT_FALSE(CurrentAs<Scene130>()->bIsAnimatingLightOff);

  // Dead now: the flashlight answers the remark, no second flicker.
  Inventory().SelectItemIndex(0);
  TapOn("Scene130Pipe");
  EXPECT_EQ(Shown(), "INGAMETEXT_10");
  // The count is still 1, so the second try did not switch the flashlight on again.
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u);
  Inventory().DeselectItem();
  ClearLabel();
  TapOn("Scene130Pipe");
  // Without an item the answer is now the same remark, where it was INGAMETEXT_124 before the
  // first try, because the key has gone from "no" to "off".
  EXPECT_EQ(Shown(), "INGAMETEXT_10");

  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 126);
}

// The battery put into the flashlight while the first light still flickers out: the opening takes
// the flashlight only once the light has died, and the light it then switches on stays on.
TEST_F(Act3IndoorPipeTest, TheFlashlightUsedAgainDuringTheFlickerOutWaitsForItsEnd) {
  EnterOpening({{"3_PipeFlashlight", "no"}, {"3_Battery", "yes"}});
  HoldItem("item_flashlight_off");
  TapOn("Scene130Pipe");
  // Between the 0.55 s of the rise and the end at 1.5675 s, so the flicker-out is certainly
  // running.
  StepSeconds(0.7);
  ASSERT_TRUE(CurrentAs<Scene130>()->bIsAnimatingLightOff);
  // What the combine window writes when the battery goes into the flashlight.
  Store().SetValueInMain("3_Battery", "combined");
  Inventory().SelectItemIndex(Inventory().NumberOfItems - 1);
  TapOn("Scene130Pipe");
  // The battery key already says "combined" here. Without the refusal the key could turn to "yes"
  // while the running flicker-out still ends in a dark opening.
  EXPECT_EQ(ReadMainFromDisk("3_PipeFlashlight"), platform::Variant("off")) << "refused during the flicker-out";
  StepSeconds(FlickerOutTime);
  EXPECT_DOUBLE_EQ(AlphaOf("lighton"), 0.0);
  EXPECT_TRUE(Holds("item_flashlight_off"));

  Inventory().SelectItemIndex(Inventory().NumberOfItems - 1);
  TapOn("Scene130Pipe");
  EXPECT_EQ(ReadMainFromDisk("3_PipeFlashlight"), platform::Variant("yes"));
  // Waits as long as a whole flicker-out would take, so a light that was about to die would be
  // dark by now.
  StepSeconds(FlickerOutTime);
  EXPECT_NEAR(AlphaOf("lighton"), 1.0, 1e-9) << "the light is on, as the key says";
  EXPECT_TRUE(Holds("item_flashlight_on"));
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 126) << "the way out is open again";
}

TEST_F(Act3IndoorPipeTest, WithTheBatteryTheLightStaysAndIsBackOnAtOnceNextTime) {
  // The state after a failed first try, with the battery added since. "off" must not block the
  // light for good.
  EnterOpening({{"3_PipeFlashlight", "off"}, {"3_Battery", "combined"}});
  HoldItem("item_flashlight_off");
  TapOn("Scene130Pipe");
  EXPECT_EQ(ReadMainFromDisk("3_PipeFlashlight"), platform::Variant("yes"));
  Scenes().GoBackScene();
  StepSeconds(0.3);
  EXPECT_EQ(CurrentSceneNum(), 130) << "locked while the light comes on";
  // 0.3 + 0.25 = 0.55 s, the full time the light needs to come up.
  StepSeconds(0.25);
  EXPECT_NEAR(AlphaOf("lighton"), 1.0, 1e-9);
  EXPECT_TRUE(Holds("item_flashlight_on"));

  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 126);
  // Leaving switches the flashlight off in the inventory, but 3_PipeFlashlight stays "yes", which
  // is why the light is back at once on return.
  EXPECT_TRUE(Holds("item_flashlight_off"));
  MoveTo(130);
  EXPECT_NEAR(AlphaOf("lighton"), 1.0, 1e-9);
  EXPECT_TRUE(Holds("item_flashlight_on"));
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 3u) << "on, off in the stall, on again";
}

TEST_F(Act3IndoorPipeTest, TheDarkOpeningRefusesOtherItemsAndTheLitOneWantsTheFullCan) {
  EnterOpening({{"3_PipeFlashlight", "no"}});
  HoldItem("item_wateringcanfull");
  TapOn("Scene130Pipe");
  // rfind with start 0 looks at the beginning of the text alone, so this is a test for the prefix.
  // The number behind it may vary.
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
  // Even the right can is refused in the dark, and nothing is poured.
  EXPECT_EQ(Main("3_WashroomPipe"), platform::Variant("removed"));
  StopLevel();

  EnterOpening({{"3_PipeFlashlight", "yes"}});
  TapOn("Scene130Pipe");
  EXPECT_EQ(Shown(), "INGAMETEXT_747");
  HoldItem("item_knife");
  TapOn("Scene130Pipe");
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
  EXPECT_FALSE(Has("water_up"));
}

TEST_F(Act3IndoorPipeTest, PouringRaisesTheWaterAndTheCompassIsTakenOnce) {
  EnterOpening({{"3_PipeFlashlight", "yes"}, {"3_Compass", "no"}});
  HoldItem("item_wateringcanfull");
  TapOn("Scene130Pipe");
  // The pipe is "filled" from the tap on, while water and compass are still invisible and rise
  // together.
  EXPECT_EQ(ReadMainFromDisk("3_WashroomPipe"), platform::Variant("filled"));
  EXPECT_FALSE(Holds("item_wateringcanfull"));
  EXPECT_EQ(CountPlays("sfx_misc_waterpour_02"), 1u);
  EXPECT_DOUBLE_EQ(AlphaOf("water_up"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("compass"), 0.0);
  Scenes().GoBackScene();
  StepSeconds(0.5);
  EXPECT_EQ(CurrentSceneNum(), 130) << "locked while the water rises";
  // The ripples are not in the room until the rise is over. At 0.5 + 0.3 = 0.8 s they are there,
  // but at alpha 0 until the compass is taken.
  EXPECT_FALSE(Has("ripplesprite"));
  StepSeconds(0.3);
  EXPECT_NEAR(AlphaOf("water_up"), 1.0, 1e-9);
  EXPECT_NEAR(AlphaOf("compass"), 1.0, 1e-9);
  EXPECT_DOUBLE_EQ(AlphaOf("ripplesprite"), 0.0) << "ready for the compass";

  // Leave and come back: water and compass at once.
  Scenes().GoBackScene();
  SettleTransition();
  MoveTo(130);
  EXPECT_NEAR(AlphaOf("water_up"), 1.0, 1e-9);
  EXPECT_TRUE(Has("compass"));

  Inventory().LockInventory();
  TapOn("Scene130Pipe");
  EXPECT_TRUE(Has("compass")) << "a busy inventory leaves it floating";
  Inventory().UnlockInventory();
  TapOn("Scene130Pipe");
  EXPECT_FALSE(Has("compass"));
  EXPECT_TRUE(Holds("item_compass"));
  EXPECT_EQ(ReadMainFromDisk("3_Compass"), platform::Variant("yes"));
  EXPECT_EQ(Shown(), "INGAMETEXT_668");
  EXPECT_EQ(CountPlays("sfx_item_takefromwater_01"), 1u);
  EXPECT_TRUE(IsPlaying("ripplesprite"));
  StepSeconds(0.5);
  EXPECT_NEAR(AlphaOf("ripplesprite"), 1.0, 1e-9);

  StepSeconds(4.0);
  // Removes the compass remark, so that a new one could come from the next tap alone.
  ClearLabel();
  TapOn("Scene130Pipe");
  EXPECT_EQ(Shown(), "") << "nothing more down there";
  Scenes().GoBackScene();
  SettleTransition();
  MoveTo(130);
  EXPECT_FALSE(Has("compass"));
  // The ripples belong to the moment of taking and do not come back, while the water stays because
  // its key does.
  EXPECT_FALSE(Has("ripplesprite"));
  EXPECT_TRUE(Has("water_up"));
}

}  // namespace
}  // namespace act3indoor_tests
