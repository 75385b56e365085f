/*
 * Checks the washroom rooms around the basin: the hall 121 and basin wall 122, the stall door 125,
 * the stall 126 with its sign 127, and the pipe 128 that gives way to the opening 130. Most tests
 * store a state, enter a room, tap and compare the room reached, the pictures and the values on
 * disk. The states carry over between rooms: the door opened in 125 shows in 121 and 122, and the
 * pipe pulled off in 128 changes where 126 leads. Where fades or locks matter, time is stepped to
 * either side of their limits.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/Scripts/Scene/Scenes/Act3IndoorTest.h"

namespace act3indoor_tests {
namespace {

class Act3IndoorWashroomTest : public Act3IndoorTest {
 protected:
  void SetUp() override {
    Act3IndoorTest::SetUp();
    AddSounds({"sfx_door_squeak_07", "sfx_puzzle_button_21", "sfx_action_metaltool_01"});
  }
};

TEST_F(Act3IndoorWashroomTest, HallAndBasinWallShowTheStallDoorAndWhatStandsAtTheBasin) {
  // Stored holds only what differs from the plain state set up in the loop, and Shown names the
  // single picture expected.
  struct Case {
    std::map<std::string, platform::Variant> Stored;
    std::string Shown;  // "" for nothing at the basin
  };
  // A filled can looks like a placed one from here, and can and hose together are one picture of
  // their own. With the can taken as yes_2 only the hose is left. In the last row a number and an
  // empty value match no known state, and nothing may be shown.
  const std::vector<Case> Cases = {
      {{}, ""},
      {{{"3_WateringCan", "placed"}}, "wateringcan"},
      {{{"3_WateringCan", "filled"}, {"3_Hose", "placed"}}, "wateringcanhose"},
      {{{"3_WateringCan", "placed"}, {"3_Hose", "placed"}}, "wateringcanhose"},
      {{{"3_WateringCan", "yes_2"}, {"3_Hose", "placed"}}, "hose"},
      {{{"3_WateringCan", "yes"}, {"3_Hose", "yes"}}, ""},
      {{{"3_WateringCan", 3}, {"3_Hose", platform::Variant()}}, ""},
  };
  for (const int Room : {121, 122}) {
    for (const Case& Each : Cases) {
      // All three values are written for every case, so nothing depends on the defaults of a new
      // game. For the third case the map ends as can filled, hose placed, door closed.
      std::map<std::string, platform::Variant> Stored = {
          {"3_WateringCan", "no"}, {"3_Hose", "no"}, {"3_StallDoor", "closed"}};
      for (const auto& [Key, Value] : Each.Stored) Stored[Key] = Value;
      EnterAt(Room, Stored);
      // All three pictures are checked each time, so the joined one must not come together with
      // its parts. An empty Shown equals none of the names and asks for all three to be absent.
      for (const char* ID : {"wateringcan", "wateringcanhose", "hose"}) {
        EXPECT_EQ(Has(ID), Each.Shown == ID) << Room << " " << ID << " for " << Each.Shown;
      }
      EXPECT_FALSE(Has("door_open")) << Room;
      StopLevel();
    }
    EnterAt(Room, {{"3_StallDoor", "open"}});
    EXPECT_TRUE(Has("door_open")) << Room;
    // Each room has its own view of the door, scene121_door_open.png for the hall.
    EXPECT_TRUE(AskedFor(Room, "scene" + std::to_string(Room) + "_door_open.png"));
    StopLevel();
  }
}

TEST_F(Act3IndoorWashroomTest, HallAndBasinWallLeadOn) {
  // Each row gives the room, the exit tapped in it and the room that must follow.
  for (const auto& [From, Exit, Dest] : std::vector<std::tuple<int, std::string, int>>{
           {121, "Scene121to122", 122}, {121, "Scene121to125", 125}, {122, "Scene122To123", 123},
           {122, "Scene122To124", 124}}) {
    EnterAt(From);
    TapOn(Exit);
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Dest) << Exit;
    StopLevel();
  }
}

TEST_F(Act3IndoorWashroomTest, TheStallDoorOpensWithAFadeThenLeadsIntoTheStall) {
  EnterAt(125);
  EXPECT_TRUE(Has("door_closed"));
  EXPECT_FALSE(Has("door_open"));
  // The first tap only opens the door. The state is on disk before the fade has begun, and the
  // same exit leads on only once the fade is over.
  TapOn("Scene125To126");
  EXPECT_EQ(ReadMainFromDisk("3_StallDoor"), platform::Variant("open"));
  EXPECT_EQ(CountPlays("sfx_door_squeak_07"), 1u);
  EXPECT_TRUE(Has("door_closed")) << "stays beneath the open door";
  EXPECT_DOUBLE_EQ(AlphaOf("door_open"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("pipe"), 0.0);

  // A quarter of a second in, the door still fades: both the way in and the back arrow are tried
  // and must be refused, not put off until the fade ends.
  StepSeconds(0.25);
  TapOn("Scene125To126");
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 125) << "no way out while the door fades";
  EXPECT_NEAR(AlphaOf("door_open"), 1.0, 1e-9);

  TapOn("Scene125To126");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 126);
  StopLevel();

  // Entered with the door already open there is no fade, so the closed door is not needed beneath
  // it and is left out.
  EnterAt(125, {{"3_StallDoor", "open"}, {"3_WashroomPipe", "removed"}});
  EXPECT_TRUE(Has("door_open"));
  EXPECT_FALSE(Has("door_closed"));
  EXPECT_FALSE(Has("pipe"));
}

// The door's fade holds the exits as the room's own hold: the lock of the way in cannot end it
// early, and a fade whose end never came would still let go with the room.
TEST_F(Act3IndoorWashroomTest, TheStallDoorHoldsTheExitsForItsWholeFadeAndNoLongerThanTheRoom) {
  PrepareContinuedGame(125);
  StartInGameLevel();
  StepSeconds(1.2);
  // The tap comes 1.2 s after the start. At 0.35 s into the fade the exit is refused, at 0.55 s it
  // is granted, so the hold ends in between.
  TapOn("Scene125To126");
  StepSeconds(0.35);
  EXPECT_FALSE(Scenes().TransitionScenes(129)) << "the first load's lock has run out, the door still fades";
  StepSeconds(0.2);
  EXPECT_TRUE(Scenes().TransitionScenes(129));
  StopLevel();

  EnterAt(125, {{"3_StallDoor", "closed"}});
  TapOn("Scene125To126");
  ExpectTheHoldToEndWithTheRoomWhenTheFadeNeverEnds("door_open", 121);
}

TEST_F(Act3IndoorWashroomTest, TheFirstReturnFromTheReadNoteFlashesTheObjectiveOnce) {
  // Two conditions must meet, the note read and the way in from 129. This entry has only the
  // second, the next one only the first.
  EnterFrom(129, 125, {{"3_WashroomNoteSeen", "no"}});
  EXPECT_EQ(Main("3_JustLeftWashroomNote"), platform::Variant("no")) << "the note is not read yet";
  StopLevel();

  EnterFrom(121, 125, {{"3_WashroomNoteSeen", "yes"}});
  EXPECT_EQ(Main("3_JustLeftWashroomNote"), platform::Variant("no")) << "only a return from the note counts";
  // Going to the note and back in the same level now meets both.
  MoveTo(129);
  MoveTo(125);
  EXPECT_EQ(ReadMainFromDisk("3_JustLeftWashroomNote"), platform::Variant("yes"));
  StepSeconds(0.6);
  EXPECT_GT(ObjectiveFlashAlpha(), 0.5);

  // Lets the first flash die away, so an alpha above zero further down could only come from a
  // second one.
  StepSeconds(3.0);
  MoveTo(129);
  MoveTo(125);
  StepSeconds(0.6);
  EXPECT_DOUBLE_EQ(ObjectiveFlashAlpha(), 0.0) << "later returns do not flash";
}

TEST_F(Act3IndoorWashroomTest, TheStallLeadsToTheSignAndToThePipeOrTheOpening) {
  // The same exit leads to 128 while the pipe is in place and to 130 once it is removed or filled,
  // and only the normal pipe is drawn.
  for (const auto& [Pipe, Exit, Dest] : std::vector<std::tuple<std::string, std::string, int>>{
           {"normal", "Scene126To128", 128}, {"removed", "Scene126To128", 130}, {"filled", "Scene126To128", 130},
           {"normal", "Scene126To127", 127}}) {
    EnterAt(126, {{"3_WashroomPipe", Pipe}});
    EXPECT_EQ(Has("pipe"), Pipe == "normal");
    TapOn(Exit);
    StepSeconds(0.3);
    EXPECT_LT(AlphaOf("sign"), 1.0) << "the sign fades out with the room";
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Dest) << Pipe << " " << Exit;
    StopLevel();
  }
}

TEST_F(Act3IndoorWashroomTest, TheSignFadesInShortlyAfterEntryInThePlayersLanguage) {
  // Stored before the level starts, because the language is part of the name of the picture the
  // room asks for.
  StoreInConfig({{"Language", "Italian"}});
  PrepareContinuedGame(125);
  StartInGameLevel();
  // Waits out the lock of the first load with a little to spare; before that the change to 126
  // would be refused.
  StepSeconds(SceneManager::FirstLoadLockTime + 0.05);
  Scenes().TransitionScenes(126);
  EXPECT_DOUBLE_EQ(AlphaOf("sign"), 0.0);
  // Counted from the entry, the checks fall at 0.15, 0.4 and 0.7 s. The fade runs from 0.175 to
  // 0.575 s, so they see it before, during and after.
  StepSeconds(0.15);
  EXPECT_DOUBLE_EQ(AlphaOf("sign"), 0.0) << "waits 0.175 s";
  StepSeconds(0.25);
  EXPECT_GT(AlphaOf("sign"), 0.0);
  StepSeconds(0.3);
  EXPECT_NEAR(AlphaOf("sign"), 1.0, 1e-9) << "0.4 s fade";
  EXPECT_TRUE(AskedFor(126, "scene126_sign_Italian.png"));
  StopLevel();

  EnterAt(127);
  EXPECT_TRUE(AskedFor(127, "scene127_Italian.png"));
  EXPECT_TRUE(Has("Base"));
  TapOn("Scene127Sign");
  EXPECT_EQ(Shown(), "") << "the sign's remark is for English players only";
  StopLevel();

  StoreInConfig({{"Language", "English"}});
  EnterAt(127);
  TapOn("Scene127Sign");
  // In English the label holds the sentence itself and not a key, so only its presence is checked.
  EXPECT_FALSE(Shown().empty());
}

TEST_F(Act3IndoorWashroomTest, BackFromTheLitOpeningSwitchesTheFlashlightOff) {
  // The room is first entered without the flashlight, so it is entered again further down with the
  // flashlight in the inventory, which is what makes it switch on.
  EnterAt(130, {{"3_PipeFlashlight", "yes"}, {"3_WashroomPipe", "removed"}});
  ASSERT_TRUE(Inventory().TakeItem("item_flashlight_off"));
  StepSeconds(1.0);
  MoveTo(130);
  EXPECT_TRUE(Holds("item_flashlight_on")) << "the opening switches it on";
  // Taken after the switching on, so the one click more that is expected belongs to the switching
  // off.
  const size_t Clicks = CountPlays("sfx_puzzle_button_21");
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 126);
  EXPECT_TRUE(Holds("item_flashlight_off"));
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), Clicks + 1);

  // From 128 nothing is switched, and without the light on neither.
  MoveTo(128);
  MoveTo(126);
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), Clicks + 1);
}

TEST_F(Act3IndoorWashroomTest, TheCrowbarPullsThePipeOffAndStaysWhileTheHatchIsNotOpen) {
  // The pipe comes off in all three states of the hatch. The crowbar is kept for a nailed or
  // closed hatch and is used up when the hatch is open.
  for (const char* Hatch : {"nailed", "closed", "open"}) {
    StoreInConfig({{"Language", "French"}});
    EnterAt(128, {{"3_WashroomHatch", Hatch}, {"3_WashroomPipe", "normal"}, {"NumberOfItems", 0}});
    TapOn("Scene128Pipe");
    EXPECT_EQ(Shown(), "INGAMETEXT_227");
    HoldItem("item_knife");
    TapOn("Scene128Pipe");
    // A match at position 0 means the text starts with this prefix, so whichever of the bad-item
    // remarks is picked will pass.
    EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
    EXPECT_TRUE(Has("pipe"));
    Inventory().RemoveSelectedItem();
    StepSeconds(1.0);

    HoldItem("item_crowbar");
    // Counted anew in each pass, so only the pull that follows is measured.
    const size_t Pulls = CountPlays("sfx_action_metaltool_01");
    TapOn("Scene128Pipe");
    EXPECT_FALSE(Has("pipe")) << Hatch;
    EXPECT_EQ(ReadMainFromDisk("3_WashroomPipe"), platform::Variant("removed"));
    EXPECT_EQ(CountPlays("sfx_action_metaltool_01"), Pulls + 1);
    EXPECT_EQ(Holds("item_crowbar"), std::string(Hatch) != "open") << Hatch;

    StepSeconds(1.0);
    // With the pipe gone the same area is the way on and no longer gives a remark or takes an
    // item.
    TapOn("Scene128Pipe");
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), 130) << "down the open pipe";
    StopLevel();
  }
}

}  // namespace
}  // namespace act3indoor_tests
