/*
 * Tests the coffee machine in scene 36, the room in scene 35 and the fax in scene 91, which pass
 * their state to each other through stored keys. Brewing coffee returns the player to the room,
 * where a timed sequence prints half a fax, trips the power and then unlocks the room. With the
 * power restored, the fax can be finished in its close-up. The tests follow that path once from
 * start to end, interrupt it, and then enter the scenes with states that must not start it or must
 * be refused. Several steps are computed from the scenes' own time constants, so the tests follow
 * when those change.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "tests/Scripts/Scene/Scenes/Act1BackSceneTest.h"

namespace act1back_tests {
namespace {

using platform::Variant;

// The power-trip sequence, counted from the creation of scene 35.
constexpr double FaxArrives = Scene35::FaxMachineTime + Scene35::AnimAdditionalTime;
// Has to lie later than FaxArrives by more than one blink interval plus 0.15 s, because the main
// test steps the difference and would otherwise step a negative time.
constexpr double PowerFails = Scene35::PowerOffTime + Scene35::AnimAdditionalTime;

class Act1BackMachinesTest : public Act1BackSceneTest {
 protected:
  void SetUp() override {
    Act1BackSceneTest::SetUp();
    AddSounds({"sfx_latch_small_03", "sfx_action_poursolid_04", "sfx_item_placeglass_02", "sfx_puzzle_switch_09",
               "sfx_misc_coffeemaker_01", "sfx_misc_faxmachine_01", "sfx_misc_poweroff_01", "sfx_misc_faxmachine_02",
               "sfx_paper_pickup_02"});
  }

  // The power is back after the coffee tripped it: the fax waits half printed.
  static std::map<std::string, Variant> PowerBack() {
    // Builds a new map for each call, so a test can change its copy, as the one for the finished
    // machine does.
    return {{"1_PowerOn", "yes"},      {"1_Fusebox", "solved"},         {"1_FaxMachine", "half"},
            {"1_CoffeeMachine", "off"}, {"1_CoffeeMachineLid", "open"}, {"1_Coffee", "placed"},
            {"1_CoffeePot", "placed"},  {"1_InsideSeen", "yes"}};
  }
};

TEST_F(Act1BackMachinesTest, BrewingTheCoffeeTripsThePowerWhileTheFaxPrints) {
  // The inventory is restored from a count and numbered slots, so NumberOfItems has to match the
  // ItemN entries.
  EnterAt(36, {{"NumberOfItems", 2}, {"Item0", "item_coffee"}, {"Item1", "item_coffeepot"}});
  ASSERT_NE(CurrentAs<Scene36>(), nullptr);
  EXPECT_TRUE(BuzzingPlays());
  EXPECT_DOUBLE_EQ(AlphaOf("switchon"), 0.0);

  TapOn("Scene36CoffeeMachineLid");
  EXPECT_EQ(ReadMainFromDisk("1_CoffeeMachineLid"), Variant("open"));
  EXPECT_TRUE(Scenes().IsTransitioning()) << "the lid holds transitions while it opens";
  // The request must be refused and not delayed: the scene is still 36, and the lid finishes
  // opening within about 0.3 s of the tap.
  Icons().TapOnBackArrow("");
  EXPECT_EQ(CurrentSceneNum(), 36);
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_latch_small_03"), 1u);
  StepSeconds(0.2);
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_FALSE(Has("coffeelidclosed"));
  EXPECT_DOUBLE_EQ(AlphaOf("coffeelidopen"), 1.0);

  TapOn("Scene36CoffeeMachineLid");
  EXPECT_EQ(Shown(), "INGAMETEXT_761") << "the open lid without an item";
  // A wrong item on the open lid only earns a remark and stays in the inventory; the coffee below
  // is used up.
  Select("item_coffeepot");
  TapOn("Scene36CoffeeMachineLid");
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
  EXPECT_TRUE(Holds("item_coffeepot"));

  Select("item_coffee");
  TapOn("Scene36CoffeeMachineLid");
  EXPECT_EQ(ReadMainFromDisk("1_Coffee"), Variant("placed"));
  EXPECT_FALSE(Holds("item_coffee"));
  EXPECT_TRUE(Has("coffee"));
  EXPECT_EQ(CountPlays("sfx_action_poursolid_04"), 1u);
  StepSeconds(0.5);

  // Removes the earlier remark, so the text checked next can only come from the button.
  ClearLabel();
  TapOn("Scene36CoffeeMachineButton");
  EXPECT_EQ(Shown(), "INGAMETEXT_760") << "no pot on the plate yet";
  TapOn("Scene36CoffeePotPlace");
  EXPECT_EQ(Main("1_CoffeePot"), Variant("no")) << "the plate ignores an empty tap";
  Select("item_coffeepot");
  TapOn("Scene36CoffeePotPlace");
  EXPECT_EQ(ReadMainFromDisk("1_CoffeePot"), Variant("placed"));
  EXPECT_EQ(CountPlays("sfx_item_placeglass_02"), 1u);
  StepSeconds(0.5);

  TapOn("Scene36CoffeeMachineButton");
  EXPECT_EQ(ReadMainFromDisk("1_CoffeeMachine"), Variant("on"));
  EXPECT_DOUBLE_EQ(AlphaOf("switchon"), 1.0);
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_09"), 1u);
  TapOn("Scene36CoffeeMachineButton");
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_09"), 1u) << "a machine already on is left alone";
  // Stops short of the moment the game goes back by itself. The loop below then advances single
  // frames, ten at most, to catch the first one in which the room exists.
  StepSeconds(1.95);
  EXPECT_EQ(CurrentSceneNum(), 36);
  // The sequence is timed from the room's creation.
  for (int Frame = 0; Frame < 10 && CurrentSceneNum() != 35; ++Frame) StepFrames(1);
  ASSERT_EQ(CurrentSceneNum(), 35) << "the scene returns to the room by itself";

  // The sequence starts with the room's creation.
  auto* Room = CurrentAs<Scene35>();
  ASSERT_NE(Room, nullptr);
  EXPECT_TRUE(Room->bManuallyLockScene);
  // Both values are stored at the start of the sequence, long before the fax or the power failure
  // can be seen, so leaving early cannot undo them.
  EXPECT_EQ(ReadMainFromDisk("1_FaxMachine"), Variant("half"));
  EXPECT_EQ(ReadMainFromDisk("1_PowerOn"), Variant("no"));
  EXPECT_EQ(CountPlays("sfx_misc_coffeemaker_01"), 1u);
  EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("coffeesprite"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("coffeedrip"), 1.0);

  StepSeconds(Scene35::DelayUntilSpriteAnimsStart + Scene35::SpriteAlphaFadeInTime + 0.1);
  EXPECT_DOUBLE_EQ(AlphaOf("coffeesprite"), 1.0);
  // The steam stays slightly transparent, so its fade ends at 0.85 and not at 1.
  EXPECT_NEAR(AlphaOf("coffeesteam"), 0.85, 1e-9);
  TapOn("Scene35To91");
  Icons().TapOnBackArrow("");
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), 35) << "the running sequence locks the room";

  // FaxArrives counts from the room's creation, so the time already spent there is taken off; the
  // step ends just after the fax has started.
  StepSeconds(FaxArrives - 4.2 + 0.05);
  EXPECT_EQ(CountPlays("sfx_misc_faxmachine_01"), 1u);
  EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 1.0) << "the first blink lights it";
  StepSeconds(Act1Back::BlinkInterval);
  EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 0.0);

  // The clock stands about 0.05 s plus one blink past FaxArrives, so this ends about 0.1 s before
  // PowerFails. The 0.15 s step below then ends about 0.05 s after it, which pins the unlock and
  // the "off" value to that moment.
  StepSeconds(PowerFails - FaxArrives - Act1Back::BlinkInterval - 0.15);
  EXPECT_TRUE(Room->bManuallyLockScene);
  EXPECT_EQ(Main("1_CoffeeMachine"), Variant("on"));
  StepSeconds(0.15);
  EXPECT_FALSE(Room->bManuallyLockScene);
  EXPECT_EQ(ReadMainFromDisk("1_CoffeeMachine"), Variant("off"));
  EXPECT_EQ(CountPlays("sfx_misc_poweroff_01"), 1u);
  ASSERT_TRUE(Has("Base_lightsoff"));
  StepSeconds(0.2);
  EXPECT_DOUBLE_EQ(AlphaOf("Base_lightsoff"), 1.0);
  StepSeconds(1.0);
  EXPECT_FALSE(BuzzingPlays()) << "the power failure silences the lights";
  StepSeconds(1.5);
  // The first blink lights it and each further one flips it, so odd blinks end lit and the ninth
  // does too.
  EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 1.0) << "the light ends its nine blinks lit";
  EXPECT_DOUBLE_EQ(AlphaOf("paperhalf"), 1.0);

  // The same tap was ignored during the sequence; it works now because the power failure released
  // the lock.
  TapOn("Scene35To91");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 91);
  EXPECT_TRUE(Has("Base_lightsoff"));
  TapOn("Scene91FaxMachine");
  EXPECT_EQ(Shown(), "INGAMETEXT_762");
}

TEST_F(Act1BackMachinesTest, GoingHomeDuringTheSequenceLeavesTheMachineOn) {
  EnterAt(36, {{"1_CoffeeMachineLid", "open"}, {"1_Coffee", "placed"}, {"1_CoffeePot", "placed"}});
  TapOn("Scene36CoffeeMachineButton");
  EXPECT_EQ(ReadMainFromDisk("1_CoffeeMachine"), Variant("on"));
  // Covers the automatic return and the transition, so the sequence in the room has begun.
  StepSeconds(2.1 + TransitionTime);
  ASSERT_EQ(CurrentSceneNum(), 35);
  StepSeconds(5.0);
  // Going home replaces the level with everything in it.
  StopLevel();
  // Waits a whole sequence after the level is gone, so a timer that had outlived it would have
  // fired and stored "off".
  StepSeconds(PowerFails);
  EXPECT_EQ(ReadMainFromDisk("1_FaxMachine"), Variant("half"));
  EXPECT_EQ(ReadMainFromDisk("1_PowerOn"), Variant("no"));
  EXPECT_EQ(ReadMainFromDisk("1_CoffeeMachine"), Variant("on")) << "the power-off step never ran";
}

// Arrivals in scene 35 that must not start the sequence.
TEST_F(Act1BackMachinesTest, OnlyTheFreshlySwitchedMachineStartsTheSequence) {
  // The sequence needs an arrival from 36, a machine that is "on", a fax at "no" and the power on.
  // Each row breaks one of these; the last uses a number where the text "on" is expected.
  struct Case {
    const char* Name;
    int Start;
    std::map<std::string, Variant> Values;
  };
  const Case Cases[] = {
      {"continued game in 35", 35, {{"1_CoffeeMachine", "on"}, {"1_FaxMachine", "no"}}},
      {"fax already half", 36, {{"1_CoffeeMachine", "on"}, {"1_FaxMachine", "half"}}},
      {"fax already printed", 36, {{"1_CoffeeMachine", "on"}, {"1_FaxMachine", "yes"}}},
      {"lights off", 36, {{"1_CoffeeMachine", "on"}, {"1_FaxMachine", "no"}, {"1_PowerOn", "no"}}},
      {"damaged machine value", 36, {{"1_CoffeeMachine", 7}, {"1_FaxMachine", "no"}}},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Name);
    EnterAt(Each.Start, Each.Values);
    // Rows that begin at the machine walk back to the room, the route that could start the
    // sequence; the other row loads the room directly.
    if (Each.Start == 36) {
      Icons().TapOnBackArrow("");
      SettleTransition();
    }
    auto* Room = CurrentAs<Scene35>();
    ASSERT_NE(Room, nullptr);
    EXPECT_FALSE(Room->bIsRunningPowerTrip);
    EXPECT_FALSE(Room->bManuallyLockScene);
    // The lookup throws if a row does not name the fax, so each row has to set it. An unchanged
    // value shows that the sequence did not write "half".
    EXPECT_EQ(Main("1_FaxMachine"), Each.Values.at("1_FaxMachine"));
    StopLevel();
    StepFrames(1);
  }
}

TEST_F(Act1BackMachinesTest, WithThePowerBackTheFaxBlinksAndPrintsInTheCloseUp) {
  EnterAt(35, PowerBack());
  EXPECT_TRUE(Has("paperhalf"));
  EXPECT_TRUE(Has("coffeemachinelidopen"));
  auto* Coffee = dynamic_cast<SpriteComponent*>(Current()->GetComponentByName("coffeesprite"));
  ASSERT_NE(Coffee, nullptr);
  EXPECT_FALSE(Coffee->IsAnimPlaying()) << "the brewed coffee stands still";
  // The endless blink: dark first, then on every 0.75 s.
  EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 0.0);
  // Each interval flips the light. Starting dark, 20 flips leave it dark and the 21st lights it;
  // that is also well beyond the nine blinks of the power failure, so this blink does not run out.
  for (int Tick = 0; Tick < 20; ++Tick) StepSeconds(Act1Back::BlinkInterval);
  EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 0.0);
  StepSeconds(Act1Back::BlinkInterval);
  EXPECT_DOUBLE_EQ(AlphaOf("faxlight"), 1.0);

  TapOn("Scene35To91");
  SettleTransition();
  auto* Fax = CurrentAs<Scene91>();
  ASSERT_NE(Fax, nullptr);
  EXPECT_TRUE(Has("lightson_faxhalf_English"));
  EXPECT_FALSE(Has("TapOnSceneStoryElement")) << "nothing to read before the print";
  TapOn("Scene91FaxMachineButton");
  // Stored at the press and not at the end of the print, so a game left during the print continues
  // with a finished fax.
  EXPECT_EQ(ReadMainFromDisk("1_FaxMachine"), Variant("yes"));
  EXPECT_TRUE(Fax->bManuallyLockScene);
  EXPECT_EQ(CountPlays("sfx_misc_faxmachine_02"), 1u);
  StepSeconds(0.5);
  TapOn("TapOnSceneStoryElement");
  EXPECT_EQ(CountPlays("sfx_paper_pickup_02"), 1u) << "the close-up opens during the print";
  StepSeconds(0.5);
  ASSERT_TRUE(Has("lightson_faxfull_English"));
  Icons().TapOnBackArrow("");
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), 91) << "the back arrow waits for the printed fax";
  // About 2.1 s after the button the print is over: the lock is released and the half page, which
  // was still needed under the new one, has been removed.
  StepSeconds(0.99);
  EXPECT_FALSE(Fax->bManuallyLockScene);
  EXPECT_FALSE(Has("lightson_faxhalf_English"));
  EXPECT_DOUBLE_EQ(AlphaOf("lightson_greenbutton"), 0.0) << "the button light went dark and stays so";
  TapOn("SceneStoryForeground");
  EXPECT_EQ(Shown(), "INGAMETEXT_802");
  // Closes the close-up, so the back arrow below leaves the scene.
  TapBackground();
  StepSeconds(0.3);

  Icons().TapOnBackArrow("");
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 35);
  // The mark for a fresh return is cleared on arrival, which is why the icon flashes on this
  // return and not on later ones.
  EXPECT_EQ(ReadMainFromDisk("1_JustLeftFax"), Variant("no"));
  EXPECT_TRUE(Has("paperfull"));
  EXPECT_FALSE(Has("faxlight"));
  StepSeconds(0.5);
  EXPECT_GT(ObjectiveFlashAlpha(), 0.0) << "the objective icon flashes on the first return";

  // Lets the first flash run out, so that any alpha measured after the second return could only
  // come from a new one.
  StepSeconds(4.0);
  TapOn("Scene35To91");
  SettleTransition();
  Icons().TapOnBackArrow("");
  SettleTransition();
  StepSeconds(0.5);
  EXPECT_DOUBLE_EQ(ObjectiveFlashAlpha(), 0.0) << "later returns do not flash";
}

TEST_F(Act1BackMachinesTest, TheMachineRefusesWhatTheStateDoesNotAllow) {
  // Any item dropped on the closed lid opens it and stays in the inventory.
  EnterAt(36, {{"NumberOfItems", 1}, {"Item0", "item_screwdriver"}});
  Select("item_screwdriver");
  // Sends the drop straight to the item areas at the lid's centre. On a closed lid it acts like a
  // tap, so the item is not judged as a wrong use.
  Current()->QueryItemRectButtonHit(CentreOfComponent("Scene36CoffeeMachineLid"));
  EXPECT_EQ(Main("1_CoffeeMachineLid"), Variant("open"));
  EXPECT_TRUE(Holds("item_screwdriver"));
  StopLevel();
  StepFrames(1);

  // While the fax is half printed, the switch does nothing.
  EnterAt(36, PowerBack());
  // With the label empty beforehand, an empty label afterwards shows that the button gave no
  // remark either.
  ClearLabel();
  TapOn("Scene36CoffeeMachineButton");
  EXPECT_EQ(Main("1_CoffeeMachine"), Variant("off"));
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(CountPlays("sfx_puzzle_switch_09"), 0u);
  StopLevel();
  StepFrames(1);

  // Once everything is done, the machine says so.
  std::map<std::string, Variant> Done = PowerBack();
  Done["1_FaxMachine"] = "yes";
  // Each area gets a level of its own, so a remark left over from the previous one cannot satisfy
  // the check.
  for (const char* Area : {"Scene36CoffeeMachineButton", "Scene36CoffeeMachineLid", "Scene36CoffeePotPlace"}) {
    SCOPED_TRACE(Area);
    EnterAt(36, Done);
    TapOn(Area);
    EXPECT_EQ(Shown(), "INGAMETEXT_759");
    StopLevel();
    StepFrames(1);
  }

  // In the dark only the remark area answers; there is nothing to drop items on.
  EnterAt(36, {{"1_PowerOn", "no"}});
  EXPECT_TRUE(Current()->ItemRectComponents.empty());
  EXPECT_FALSE(Has("Scene36CoffeeMachineLid"));
  TapOn("Scene36CoffeePowerOff");
  EXPECT_EQ(Shown(), "INGAMETEXT_762");
}

TEST_F(Act1BackMachinesTest, TheFaxCloseUpFollowsTheStoredStateAndLanguage) {
  // The language lives in the config, apart from the progress given to EnterAt, and outlasts the
  // level; the second half therefore switches back to English.
  StoreInConfig({{"Language", "German"}});
  AddPicture("Assets/SceneAssets/InGameScene/Scene91/scene91_lightson_faxfull_German.png");
  EnterAt(91, {{"1_FaxMachine", "yes"}});
  // Only the picture file changes with the language. The component keeps the ID ending in English,
  // so code that looks it up need not know the language.
  EXPECT_TRUE(Has("lightson_faxfull_English")) << "one ID in every language";
  EXPECT_FALSE(LogContains("scene91_lightson_faxfull_German.png")) << LogText();
  EXPECT_FALSE(Has("lightson_greenbutton"));
  StopLevel();
  StepFrames(1);

  // Before anything was printed the machine only gets a remark; a damaged value prints nothing.
  StoreInConfig({{"Language", "English"}});
  // The text "no" is the regular state before a print; the number 3 has the wrong type and must
  // not count as "half" or "yes".
  for (const Variant& Fax : {Variant("no"), Variant(3)}) {
    EnterAt(91, {{"1_FaxMachine", Fax}});
    EXPECT_FALSE(Has("Scene91FaxMachineButton"));
    EXPECT_FALSE(Has("TapOnSceneStoryElement"));
    ClearLabel();
    TapOn("Scene91FaxMachine");
    if (Fax.IsString()) {
      EXPECT_EQ(Shown().find("INGAMETEXT"), std::string::npos) << "English players read the sentence";
    }
    // The value must come through unchanged, so a damaged entry is neither repaired nor
    // overwritten by looking at the fax.
    EXPECT_EQ(Main("1_FaxMachine"), Fax);
    StopLevel();
    StepFrames(1);
  }
}

}  // namespace
}  // namespace act1back_tests
