/*
 * Checks how the washroom looks from outside and how its door in room 117 and its hatch in room
 * 118 react to items and taps. The state lies in the save: 3_Washroom goes from "locked" to
 * "unlocked", 3_WashroomHatch from "nailed" over "closed" to "open", and 3_PipePuzzle tells
 * whether the pipes are solved. Tests either play these steps in order or preset the keys and
 * enter directly. Changes of picture fade over time, so the tests step the clock by the rooms' own
 * fade constants before they check the end state.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/Scripts/Scene/Scenes/Act3GroundsTest.h"

namespace act3grounds_tests {
namespace {

using platform::Variant;

class Act3GroundsWashroomTest : public Act3GroundsTest {
 protected:
  void SetUp() override {
    Act3GroundsTest::SetUp();
    AddSounds({"sfx_misc_padlock_01", "sfx_door_squeak_08", "sfx_action_nails_01", "sfx_hatch_woodenopen_04"});
  }
};

TEST_F(Act3GroundsWashroomTest, TheWashroomSeenFromOutsideFollowsPadlockHatchAndPipes) {
  struct Case {
    std::string Washroom;
    std::string Hatch;
    std::string Pipes;
    // Maps a room number to the one hatch picture expected there for this state.
    std::map<int, std::string> HatchPicture;
  };
  // The same state has different component names by room: the closed hatch is "hatchclosed" in 115
  // and 116 but "hatch_closed" in 117. With the pipes solved, 115 still shows "hatchopen" while
  // 116 and 117 have a picture of their own. The names are compared exactly, spelling included.
  const std::vector<Case> Cases = {
      {"locked", "nailed", "unsolved", {{115, "hatchclosed"}, {116, "hatchclosed"}, {117, "hatchnails"}}},
      {"locked", "closed", "unsolved", {{115, "hatchclosed"}, {116, "hatchclosed"}, {117, "hatch_closed"}}},
      {"unlocked", "open", "unsolved", {{115, "hatchopen"}, {116, "hatchopen"}, {117, "hatchopen"}}},
      {"unlocked", "open", "solved", {{115, "hatchopen"}, {116, "puzzlesolved"}, {117, "puzzelsolved"}}},
  };
  const std::vector<std::string> AllHatches = {"hatchclosed", "hatchopen", "puzzlesolved", "hatchnails",
                                               "hatch_closed", "puzzelsolved"};
  for (const Case& Each : Cases) {
    for (const auto& [Room, Picture] : Each.HatchPicture) {
      EnterAt(Room, {{"3_Washroom", Each.Washroom}, {"3_WashroomHatch", Each.Hatch}, {"3_PipePuzzle", Each.Pipes}});
      const std::string Label = std::to_string(Room) + " " + Each.Hatch + " " + Each.Pipes;
      // Goes through all six names and not just the expected one, so a second hatch picture left
      // in the room fails too.
      for (const std::string& ID : AllHatches) EXPECT_EQ(Has(ID), ID == Picture) << Label << ": " << ID;
      EXPECT_EQ(Has("padlock"), Each.Washroom == "locked") << Label;
      // The component name is also the end of the file name: room 117 with "hatch_closed" asks for
      // "scene117_hatch_closed.png".
      EXPECT_TRUE(AskedFor(Room, "scene" + std::to_string(Room) + "_" + Picture + ".png")) << Label;
      StopLevel();
    }
  }
}

TEST_F(Act3GroundsWashroomTest, TheGroundsShowTheShedDoorAndThePathHasItsOwnWideScreenLimits) {
  // Entered without a preset 3_Shed, so this is the look of a new game.
  EnterAt(116);
  EXPECT_TRUE(Has("shedclosed"));
  EXPECT_FALSE(Has("shedopen"));
  StopLevel();
  EnterAt(116, {{"3_Shed", "open"}});
  EXPECT_TRUE(Has("shedopen"));
  EXPECT_FALSE(Has("shedclosed"));
  StopLevel();

  EnterAt(115);
  EXPECT_DOUBLE_EQ(Current()->HighARMaxOffsetBiasY, 1.05);
  EXPECT_DOUBLE_EQ(Current()->HighARMaxGlobalShiftX, 0.02);
}

TEST_F(Act3GroundsWashroomTest, TheLockedDoorWantsTheWashroomKeyAndThenLeadsInside) {
  EnterFrom(116, 117);
  EXPECT_EQ(ReadMainFromDisk("3_WashroomSeen"), Variant("yes"));
  ASSERT_TRUE(OutdoorAmbiencePlaying());
  TapOn("Scene117Door");
  EXPECT_EQ(Shown(), "INGAMETEXT_22");

  HoldItem("item_crowbar");
  ASSERT_TRUE(DropOn("Scene117Door"));
  EXPECT_TRUE(ShowsBadItemRemark()) << Shown();
  EXPECT_EQ(ReadMainFromDisk("3_Washroom"), Variant("locked"));

  HoldItem("item_washroomkey");
  // The key is used up and the crowbar from the refused attempt is kept. The save already says
  // "unlocked" here, before the padlock has faded.
  ASSERT_TRUE(DropOn("Scene117Door"));
  EXPECT_EQ(ReadMainFromDisk("3_Washroom"), Variant("unlocked"));
  EXPECT_FALSE(Holds("item_washroomkey"));
  EXPECT_TRUE(Holds("item_crowbar"));
  EXPECT_EQ(CountPlays("sfx_misc_padlock_01"), 1u);
  // The extra 0.05 s carries the clock just past the end of the fade, so that the alpha can be
  // compared with exactly 0.
  StepSeconds(Scene117::PadlockFadeTime + 0.05);
  EXPECT_TRUE(Has("padlock")) << "it stays, invisible";
  EXPECT_DOUBLE_EQ(AlphaOf("padlock"), 0.0);
  EXPECT_EQ(CurrentSceneNum(), 117) << "the key only opens the padlock";

  // With an item still selected the open door leads inside all the same.
  Inventory().SelectItemIndex(0);
  TapOn("Scene117Door");
  // Read before the transition settles: the ambience stops and the door squeaks with the tap
  // itself, not on arrival in 121.
  EXPECT_FALSE(OutdoorAmbiencePlaying());
  EXPECT_EQ(CountPlays("sfx_door_squeak_08"), 1u);
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 121);
}

TEST_F(Act3GroundsWashroomTest, TheDoorIgnoresTapsWhileATransitionIsHeld) {
  EnterAt(117, {{"3_Washroom", "unlocked"}});
  // Holds the transition by hand. A door that checked this too late would already have stopped the
  // ambience and played its squeak while the player stays outside.
  Current()->LockSceneTransition();
  TapOn("Scene117Door");
  EXPECT_TRUE(OutdoorAmbiencePlaying());
  EXPECT_EQ(CountPlays("sfx_door_squeak_08"), 0u);
  Current()->UnlockSceneTransition();
  SettleTransition();
  // Still 117 after the hold is released: the tap was dropped, not kept for later.
  EXPECT_EQ(CurrentSceneNum(), 117);
}

TEST_F(Act3GroundsWashroomTest, TheHatchTargetOfTheDoorLeadsByTheHatchAndThePipes) {
  struct Case {
    std::string Hatch;
    std::string Pipes;
    int To;
  };
  // The hatch decides first and the pipes matter once it is open: "nailed" and "closed" lead to
  // the close-up 118, "open" leads to 120, and with the pipes solved the room stays and gives a
  // remark instead.
  const std::vector<Case> Cases = {
      {"nailed", "unsolved", 118}, {"closed", "unsolved", 118}, {"open", "unsolved", 120}, {"open", "solved", 117}};
  PlayInGerman();
  for (const Case& Each : Cases) {
    EnterAt(117, {{"3_WashroomHatch", Each.Hatch}, {"3_PipePuzzle", Each.Pipes}});
    TapOn("Scene117To118");
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Each.To) << Each.Hatch << " " << Each.Pipes;
    if (Each.To == 117) {
      EXPECT_EQ(Shown(), "INGAMETEXT_666");
    }
    StopLevel();
  }
}

TEST_F(Act3GroundsWashroomTest, TheHatchNeedsTheCrowbarThenATapAndThenLeadsToThePipes) {
  PlayInGerman();
  EnterFrom(117, 118);
  EXPECT_TRUE(Has("hatchnails"));
  TapOn("Scene118Hatch");
  EXPECT_EQ(Shown(), "INGAMETEXT_186");
  HoldItem("item_pliers");
  ASSERT_TRUE(DropOn("Scene118Hatch"));
  EXPECT_TRUE(ShowsBadItemRemark()) << Shown();

  // The crowbar stays while the washroom's loose pipe is still on.
  HoldItem("item_crowbar");
  ASSERT_TRUE(DropOn("Scene118Hatch"));
  EXPECT_EQ(ReadMainFromDisk("3_WashroomHatch"), Variant("closed"));
  EXPECT_TRUE(Holds("item_crowbar"));
  EXPECT_EQ(CountPlays("sfx_action_nails_01"), 1u);
  // The closed hatch is already there but invisible, and fades in while the nails fade out.
  EXPECT_DOUBLE_EQ(AlphaOf("hatchclosed"), 0.0);
  EXPECT_FALSE(Current()->CanTransitionScene()) << "held while the nails fade";
  StepSeconds(0.25);
  Scenes().GoBackScene();
  // Together with the 0.25 s above this makes HatchFadeTime + 0.05 s. The back request from the
  // middle of the fade must have been dropped, not merely delayed.
  StepSeconds(Scene118::HatchFadeTime - 0.25 + 0.05);
  EXPECT_EQ(CurrentSceneNum(), 118) << "no way out during the fade";
  EXPECT_TRUE(Current()->CanTransitionScene());
  EXPECT_FALSE(Has("hatchnails"));
  EXPECT_DOUBLE_EQ(AlphaOf("hatchclosed"), 1.0);

  // Whatever is selected, the second use opens the hatch.
  TapOn("Scene118Hatch");
  EXPECT_EQ(ReadMainFromDisk("3_WashroomHatch"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_hatch_woodenopen_04"), 1u);
  EXPECT_TRUE(Has("hatchopen"));
  EXPECT_FALSE(Current()->CanTransitionScene());
  // The key already says "open", so a tap that got through during the fade would lead to 120.
  TapOn("Scene118Hatch");
  StepSeconds(Scene118::HatchFadeTime + 0.05);
  EXPECT_FALSE(Has("hatchclosed"));
  EXPECT_TRUE(Current()->CanTransitionScene());
  EXPECT_EQ(CurrentSceneNum(), 118) << "a tap during the fade is ignored";

  // The same hotspot a third time: now that the hatch is open and the fade is over, the tap leads
  // on.
  TapOn("Scene118Hatch");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 120);
}

TEST_F(Act3GroundsWashroomTest, TheCrowbarIsUsedUpOnTheHatchOnceTheLoosePipeIsOff) {
  // With this key preset the crowbar is removed on use, unlike in the test before, where it
  // stayed.
  EnterAt(118, {{"3_WashroomPipe", "removed"}});
  HoldItem("item_crowbar");
  ASSERT_TRUE(DropOn("Scene118Hatch"));
  EXPECT_EQ(ReadMainFromDisk("3_WashroomHatch"), Variant("closed"));
  EXPECT_FALSE(Holds("item_crowbar"));
}

TEST_F(Act3GroundsWashroomTest, TheHatchCloseUpShowsTheStoredStateAndADamagedOneTheOpenHatchThatLeadsNowhere) {
  // "broken" stands for a value the game does not write itself in these steps. It gets the picture
  // of the open hatch, but just the exact value "open" leads to 120.
  const std::map<std::string, std::string> Pictures = {
      {"nailed", "hatchnails"}, {"closed", "hatchclosed"}, {"open", "hatchopen"}, {"broken", "hatchopen"}};
  for (const auto& [Hatch, Picture] : Pictures) {
    EnterAt(118, {{"3_WashroomHatch", Hatch}});
    for (const char* ID : {"hatchnails", "hatchclosed", "hatchopen"}) EXPECT_EQ(Has(ID), Picture == ID) << Hatch;
    TapOn("Scene118Hatch");
    SettleTransition();
    // The "closed" round also stays in 118, because its tap opens the hatch and does not lead on
    // as well.
    EXPECT_EQ(CurrentSceneNum(), Hatch == "open" ? 120 : 118) << Hatch;
    StopLevel();
  }
}

}  // namespace
}  // namespace act3grounds_tests
