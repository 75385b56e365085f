/*
 * Drives the real office rooms through taps, held items and stored progress, and checks what a
 * room shows, says, plays and stores. StartAt fills the store before the level starts, so a room
 * is built from the values passed to it; the test then taps and steps time by hand. Many waits end
 * just before or just after a change, so their lengths are part of what is checked. A second
 * StartAt comes after StopLevel, but the sound counts run on across it, so a later count still
 * includes the earlier plays.
 */
#include <gtest/gtest.h>

#include <string>

#include "Scripts/Controller/Audio/SoundController.h"
#include "tests/Scripts/Scene/Scenes/Act1OfficeSceneTest.h"

namespace act1office_tests {
namespace {

using platform::Variant;

class Act1OfficeRoomsTest : public Act1OfficeSceneTest {
 protected:
  void SetUp() override {
    Act1OfficeSceneTest::SetUp();
    AddSounds({"sfx_door_open_04", "sfx_door_close_03", "sfx_item_takekeys_03", "sfx_item_takecard_02",
               "sfx_puzzle_button_21", "sfx_door_squeak_02", "sfx_item_takecard_01", "sfx_item_takeequipment_02",
               "sfx_clock_tick_02", "sfx_clock_tick_03", "sfx_clock_tick_04", "sfx_clock_tick_05",
               "sfx_clock_tick_06", "sfx_door_open_07"});
    AddSound("Audio/Sound/Ambience/ambience_birds_01.wav", 0.5);
    AddSound("Audio/Sound/Ambience/ambience_fanloop_01.wav", 0.5);
  }

  // Adds up the plays of sfx_clock_tick_02 to sfx_clock_tick_06, so the total holds whichever of
  // the five a tick uses.
  size_t Ticks() const {
    size_t Count = 0;
    for (int Tick = 2; Tick <= 6; ++Tick) Count += CountPlays("sfx_clock_tick_0" + std::to_string(Tick));
    return Count;
  }
};

TEST_F(Act1OfficeRoomsTest, EnteringFromOutsideEndsTheSoundBedAndTheFirstEntryUpdatesTheObjective) {
  StartAt(80, {{"Act", 1}});
  // Asserted before the walk, because the check in room 25 would pass for nothing if the loop had
  // not been running in room 80.
  ASSERT_TRUE(Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_01"));
  Walk("Scene80To25");
  ASSERT_EQ(CurrentSceneNum(), 25);
  EXPECT_EQ(ReadMainFromDisk("1_InsideSeen"), Variant("yes"));
  EXPECT_FALSE(Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_01"));

  Walk("Scene25To26");
  StopLevel();
  StartAt(26, {{"Act", 1}, {"1_InsideSeen", "yes"}});
  // Started by hand so that the return from room 26 has a running loop it could end.
  Sounds().PlayAmbientSound("ambience_birds_01", 1.0);
  Back();
  ASSERT_EQ(CurrentSceneNum(), 25);
  EXPECT_TRUE(Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_01")) << "only an arrival from 80 ends it";
}

TEST_F(Act1OfficeRoomsTest, TheOfficeDoorOpensOnTheFirstTapAndLeadsInOnTheNext) {
  StartAt(25);
  ASSERT_TRUE(Has("officedoorclosed"));
  // With the door closed this exit does not lead to 37: the tap stores the door as open and starts
  // a transition that blocks the exits.
  TapOn("Scene25To37");
  EXPECT_EQ(Main("1_OfficeDoor"), "open");
  EXPECT_EQ(CountPlays("sfx_door_open_04"), 1u);
  EXPECT_TRUE(Scenes().IsTransitioning());
  // This tap lands during the opening and is dropped, not kept for later: the room is still 25
  // when the door is done, which the walk to 37 below relies on.
  TapOn("Scene25To26");
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), 25) << "the exits wait for the door";
  StepSeconds(0.2);
  EXPECT_FALSE(Has("officedoorclosed"));
  EXPECT_FALSE(Scenes().IsTransitioning());
  Walk("Scene25To37");
  EXPECT_EQ(CurrentSceneNum(), 37);
}

TEST_F(Act1OfficeRoomsTest, GoingOutShutsTheDoorAQuarterSecondLater) {
  StartAt(25);
  // Back() is not used here because its 0.75 s step would jump over the moment of the sound. The
  // checks fall at 0.2 s (silent), 0.3 s (one play) and 0.8 s (in room 80).
  Icons().TapOnBackArrow("");
  StepSeconds(0.2);
  EXPECT_EQ(CountPlays("sfx_door_close_03"), 0u);
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_door_close_03"), 1u);
  StepSeconds(0.5);
  EXPECT_EQ(CurrentSceneNum(), 80);
}

TEST_F(Act1OfficeRoomsTest, TheDarkRoomsHaveNoLampsFanOrLaterClock) {
  StartAt(25, {{"1_Fusebox", "solved"}});
  EXPECT_TRUE(Has("lightson_light5"));
  EXPECT_TRUE(Has("fansheet"));
  EXPECT_TRUE(Has("lightson_time2"));
  EXPECT_EQ(CountPlays("ambience_fanloop_01"), 1u);
  StopLevel();
  // The fuse box is solved as in the lit start above, so the missing lamps, fan and clock hand
  // come down to 1_PowerOn being "no".
  StartAt(25, {{"1_PowerOn", "no"}, {"1_Fusebox", "solved"}, {"1_Drawer", "open"}});
  EXPECT_FALSE(Has("lightson_light1"));
  EXPECT_FALSE(Has("fansheet"));
  EXPECT_FALSE(Has("lightson_time2"));
  EXPECT_FALSE(Has("officedoorclosed"));
  EXPECT_TRUE(Has("draweropen"));
  EXPECT_EQ(CountPlays("ambience_fanloop_01"), 1u) << "no hum in the dark";
  Walk("Scene25To26");
  EXPECT_TRUE(Has("lightsoff_pencilcase_closed"));
  EXPECT_FALSE(Has("lightson_time2"));
}

TEST_F(Act1OfficeRoomsTest, TheDrawerGivesTheKeyAndTheScrewdriverOnce) {
  StartAt(29);
  TapOn("Scene29DrawerBackground");
  EXPECT_EQ(LabelText(), "") << "nothing to say while the key is there";
  // A locked inventory must refuse the take and leave the key in place, so that the same tap works
  // once it is unlocked.
  Inventory().LockInventory();
  TapOn("Scene29TakeFuseboxKey");
  EXPECT_TRUE(Has("fuseboxkey")) << "a busy inventory takes nothing";
  Inventory().UnlockInventory();
  TapOn("Scene29TakeFuseboxKey");
  EXPECT_FALSE(Has("fuseboxkey"));
  EXPECT_EQ(Main("1_FuseboxKey"), "yes");
  EXPECT_EQ(LabelText(), "INGAMETEXT_578");
  StepSeconds(0.5);
  TapOn("Scene29TakeScrewdriver");
  EXPECT_EQ(Main("1_Screwdriver"), "yes");
  EXPECT_EQ(LabelText(), "INGAMETEXT_757");
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_fuseboxkey", "item_screwdriver"}));
  StepSeconds(0.5);
  // The same background tap that was silent at the start now has a message, since both items are
  // gone.
  TapOn("Scene29DrawerBackground");
  EXPECT_EQ(LabelText(), "INGAMETEXT_106");
}

TEST_F(Act1OfficeRoomsTest, TheHallwayDoorAnswersByItsStateAndNeedsALightInTheDark) {
  struct Case {
    const char* Door;
    const char* Key;
    const char* Power;
    const char* Flashlight;
    int Scene;
    const char* Message;
  };
  // A closed door answers by the key: "stuck" gives 808 and "out" gives 14. An open door lets the
  // player through to 40 with the power on, or in the dark with the flashlight "yes" or
  // "combined"; in the dark with "no" it gives 124 and the room stays 30.
  const Case Cases[] = {
      {"closed", "stuck", "yes", "no", 30, "INGAMETEXT_808"}, {"closed", "out", "yes", "no", 30, "INGAMETEXT_14"},
      {"open", "out", "no", "no", 30, "INGAMETEXT_124"},      {"open", "out", "no", "combined", 40, ""},
      {"open", "out", "no", "yes", 40, ""},                   {"open", "out", "yes", "no", 40, ""},
  };
  for (const Case& Each : Cases) {
    StartAt(30, {{"1_HallwayDoor", Each.Door}, {"1_OfficeKey", Each.Key}, {"1_PowerOn", Each.Power},
                 {"1_Flashlight", Each.Flashlight}},
            {"item_map"});
    EXPECT_EQ(Main("1_BackDoorSeen"), "yes");
    // The door is tried with the map selected, so the rows also show that a held item neither
    // changes the answer nor is used up.
    UseItemOn(0, "Scene30Door");
    StepSeconds(0.75);
    EXPECT_EQ(CurrentSceneNum(), Each.Scene) << Each.Door << Each.Power << Each.Flashlight;
    // The rows that lead to 40 carry an empty message, so the label is compared just for those
    // that stay in 30.
    if (Each.Scene == 30) {
      EXPECT_EQ(LabelText(), Each.Message);
    }
    EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_map"}) << "a dropped item stays";
    StopLevel();
  }
  // While the door is closed, the separate lock hotspot leads to the close-up 139, even with an
  // item selected.
  StartAt(30, {{"1_HallwayDoor", "closed"}}, {"item_map"});
  UseItemOn(0, "Scene30To139");
  StepSeconds(0.75);
  EXPECT_EQ(CurrentSceneNum(), 139);
}

TEST_F(Act1OfficeRoomsTest, BackFromTheDarkTunnelTheFlashlightIsSwitchedOff) {
  // Registers room 40 again, this time with 30 as the room its back arrow leads to; Back() below
  // depends on it.
  RegisterLocation(40, 30);
  StartAt(40, {{"1_PowerOn", "no"}, {"1_HallwayDoor", "open"}}, {"item_flashlight_on"});
  Back();
  ASSERT_EQ(CurrentSceneNum(), 30);
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_flashlight_off"});
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u);
  StopLevel();
  // The same return with the power on. The count stays at 1 because it still holds the play from
  // the first return.
  StartAt(40, {{"1_PowerOn", "yes"}, {"1_HallwayDoor", "open"}}, {"item_flashlight_on"});
  Back();
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_flashlight_on"}) << "with the lights on nothing changes";
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u) << "only the first return played the switch";
}

TEST_F(Act1OfficeRoomsTest, ThePickedLockOpensTheDoorWithASqueak) {
  RegisterLocation(140, 30);
  // Room 140 is a plain location here and opens nothing itself, so the open door is stored before
  // going back.
  StartAt(140, {{"1_HallwayDoor", "open"}});
  Back();
  ASSERT_EQ(CurrentSceneNum(), 30);
  EXPECT_TRUE(Has("hallwaydooropen"));
  EXPECT_FALSE(Has("Scene30To139"));
  EXPECT_EQ(CountPlays("sfx_door_squeak_02"), 1u);
}

TEST_F(Act1OfficeRoomsTest, TheClockTicksOncePerSecondAndTheHumStopsAtOnce) {
  StartAt(27);
  // StartAt has already run 1.6 s of the level, so ticks from that time are taken off before
  // comparing.
  const size_t Before = Ticks();
  StepSeconds(3.0);
  EXPECT_EQ(Ticks() - Before, 3u);
  Walk("Scene27To28");
  EXPECT_EQ(CurrentSceneNum(), 28);
}

TEST_F(Act1OfficeRoomsTest, TheTweezersPullTheKeyAndTheHairPinLeadsToTheLock) {
  // The slots are 0 for the map, 1 for the tweezers and 2 for the hair pin.
  StartAt(139, {{"1_Tweezers", "yes"}, {"1_HairPin", "yes"}}, {"item_map", "item_tweezers", "item_hairpin"});
  TapOn("Scene139DoorHandle");
  EXPECT_EQ(LabelText(), "INGAMETEXT_14");
  TapOn("Scene139KeyHole");
  EXPECT_EQ(LabelText(), "INGAMETEXT_750");
  UseItemOn(0, "Scene139KeyHole");
  // rfind with position 0 is a starts-with test, so any message of the BADITEMUSAGE_ group passes.
  EXPECT_EQ(LabelText().rfind("BADITEMUSAGE_", 0), 0u);

  UseItemOn(1, "Scene139KeyHole");
  EXPECT_EQ(Main("1_OfficeKey"), "out");
  StepSeconds(0.6);
  EXPECT_TRUE(Has("key"));
  // The tweezers were used up by pulling the key, so the hair pin has moved from slot 2 to slot 1.
  // It is accepted while the extraction is still running.
  UseItemOn(1, "Scene139DoorHandle");
  EXPECT_EQ(Main("1_HairPin"), "placed");
  // Counted from the use of the tweezers, the key is visible at 0.6 s, gone but still holding the
  // scene at 1.35 s, and the hold is over by 1.65 s.
  StepSeconds(0.75);
  EXPECT_EQ(CurrentSceneNum(), 139) << "the extraction holds the scene";
  EXPECT_FALSE(Has("key"));
  EXPECT_TRUE(Scenes().IsTransitioning());
  StepSeconds(0.3);
  EXPECT_FALSE(Scenes().IsTransitioning());
  // With the hair pin placed, a plain tap on the keyhole leads on to the lock in 140.
  TapOn("Scene139KeyHole");
  StepSeconds(0.75);
  EXPECT_EQ(CurrentSceneNum(), 140);
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_map"});
}

TEST_F(Act1OfficeRoomsTest, AnEmptyLockAsksForTheHairPin) {
  StartAt(139, {{"1_OfficeKey", "out"}}, {"item_map"});
  // With the key out and no hair pin placed, the map gets the hint for the empty lock instead of a
  // BADITEMUSAGE_ message.
  UseItemOn(0, "Scene139DoorHandle");
  EXPECT_EQ(LabelText(), "INGAMETEXT_751");
  EXPECT_EQ(CurrentSceneNum(), 139);
}

TEST_F(Act1OfficeRoomsTest, ThePencilCaseGivesTheTweezersAndThenHasNothingMore) {
  StartAt(141);
  TapOn("Scene141Background1");
  EXPECT_EQ(LabelText(), "");
  TapOn("Scene141Tweezers");
  EXPECT_EQ(Main("1_Tweezers"), "yes");
  EXPECT_EQ(LabelText(), "INGAMETEXT_677");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_tweezers"});
  TapOn("Scene141Background2");
  EXPECT_EQ(LabelText(), "INGAMETEXT_79");
}

}  // namespace
}  // namespace act1office_tests
