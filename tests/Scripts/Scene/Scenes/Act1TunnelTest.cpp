/*
 * Plays through the tunnel rooms with their real scene classes and checks how stored progress,
 * held items and the room one comes from decide what happens. EnterAt starts a level from given
 * values, and StopLevel ends it before the next start in the same test. Taps change the stored
 * progress at once, while pictures, sounds and the release of the scene follow over time, so the
 * tests step to points inside and after an opening. Sound counts add up over a whole test,
 * including its loops.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Components/General/BaseComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/FlashlightUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/Scene40.h"
#include "Scripts/Scene/Scenes/Scene41.h"
#include "Scripts/Scene/Scenes/Scene42.h"
#include "Scripts/Scene/Scenes/Scene43.h"
#include "Scripts/Scene/Scenes/Scene44.h"
#include "Scripts/Scene/Scenes/Scene46.h"
#include "Scripts/Scene/Scenes/Scene47.h"
#include "Scripts/Scene/Scenes/Scene48.h"
#include "Scripts/Scene/Scenes/Scene52.h"
#include "tests/Scripts/Scene/Scenes/RoomSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;

// The tunnel's real rooms, with plain locations for the office room before it and the four
// puzzles it leads into.
class Act1TunnelTest : public room_tests::RoomSceneTest {
 protected:
  // Rooms 30, 24, 45, 55 and 56 are plain locations that store no progress of their own, so a test
  // that needs the outcome of a puzzle writes it into the store itself.
  void SetUp() override {
    RoomSceneTest::SetUp();
    Register<Scene40>(40);
    Register<Scene41>(41);
    Register<Scene42>(42);
    Register<Scene43>(43);
    Register<Scene44>(44);
    Register<Scene46>(46);
    Register<Scene47>(47);
    Register<Scene48>(48);
    Register<Scene52>(52);
    for (const int Room : {30, 24, 45, 55, 56}) RegisterLocation(Room, 0);
    AddSounds({"sfx_puzzle_button_21", "sfx_door_unlock_02", "sfx_hatch_metalopen_03", "sfx_hatch_metalopen_05",
               "sfx_misc_sparks_01", "sfx_misc_sparks_02", "sfx_misc_sparks_03", "sfx_door_metalopen_03",
               "sfx_action_screw_10", "sfx_action_screw_11", "sfx_action_screw_12", "sfx_action_screw_13",
               "sfx_latch_metal_03", "sfx_item_takecard_02", "sfx_item_takekeys_01"});
    for (const char* Loop : {"ambience_powerroom_01", "ambience_pipes_01", "ambience_vent_01"}) {
      AddSound(std::string("Audio/Sound/Ambience/") + Loop + ".wav", 3.0);
    }
  }

  // A continued game in the room with the progress and items given, past the first load's lock.
  void EnterAt(int SceneNum, std::map<std::string, Variant> Values, const std::vector<std::string>& Items = {}) {
    // Values is taken by value so that it can be moved on instead of copied a second time.
    EnterHolding(SceneNum, std::move(Values), Items);
  }
  void TapOn(const std::string& ID) { TapOnPresent(ID); }
  // Taps the hotspot and waits for the transition it may start.
  void TapAndWait(const std::string& ID) {
    TapOn(ID);
    // One frame more than the transition takes, so that the new room is current when the caller
    // checks it. If the tap starts no transition, the time simply passes.
    StepSeconds(SceneManager::StandardTransitionTime + FrameDelta);
  }
  std::string Label() const { return Shown(); }
  // Looked up on every call, so a test that stops one level and starts another keeps no reference
  // to an earlier node. The pointer is not checked, so the level's interface must exist.
  FlashlightUI& Flashlight() const { return *Interface().FlashlightUINode; }
};

TEST_F(Act1TunnelTest, EnteringTheDarkTunnelFromTheOfficeSwitchesTheFlashlightOnAndLeavingEndsItsFlicker) {
  // The flashlight is held switched off and the power is out: arriving from 30 in this state swaps
  // the item for the lit one in the same slot, with one click.
  EnterAt(30, {{"1_PowerOn", "no"}}, {"item_flashlight_off"});
  WalkTo(40);
  EXPECT_EQ(Held(0), "item_flashlight_on");
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u);
  EXPECT_TRUE(Flashlight().bIsFlickeringFlashlight);
  EXPECT_EQ(Progress("1_BackroomSeen"), "yes");

  // From deeper in the tunnel nothing is swapped again.
  WalkTo(42);
  WalkTo(40);
  EXPECT_EQ(Held(0), "item_flashlight_on");
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u);

  // Going back to 30 must end the flicker, since it belongs to the dark tunnel and not to the held
  // item.
  Scenes().GoBackScene();
  StepSeconds(SceneManager::StandardTransitionTime + FrameDelta);
  EXPECT_EQ(CurrentSceneNum(), 30);
  EXPECT_FALSE(Flashlight().bIsFlickeringFlashlight);
}

TEST_F(Act1TunnelTest, WithoutTheFlashlightItemTheDarkEntranceSwapsNothingAndStaysSilent) {
  EnterAt(30, {{"1_PowerOn", "no"}}, {"item_fuseboxkey"});
  WalkTo(40);
  EXPECT_EQ(Held(0), "item_fuseboxkey");
  // The click belongs to the swap and not to the entrance: with another item in the slot, neither
  // happens.
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 0u);
}

TEST_F(Act1TunnelTest, TheEntranceBoxLeadsToThePuzzleWhileLitAndToTheBoxUpCloseInTheDark) {
  // The same hotspot leads to the puzzle 45 with the power on and to the close-up 41 without it,
  // and the overlay flickers just in the second case.
  for (const auto& [Power, Expected] : std::vector<std::pair<std::string, int>>{{"yes", 45}, {"no", 41}}) {
    EnterAt(40, {{"1_PowerOn", Power}});
    EXPECT_EQ(Flashlight().bIsFlickeringFlashlight, Power == "no");
    TapAndWait("Scene40To41");
    EXPECT_EQ(CurrentSceneNum(), Expected) << Power;
    StopLevel();
  }
}

TEST_F(Act1TunnelTest, TheFuseBoxKeyOnlyUnlocksTheBoxAndTheNextTapOpensItWithSparks) {
  EnterAt(41, {{"1_PowerOn", "no"}}, {"item_fuseboxkey", "item_flashlight_on"});
  EXPECT_TRUE(Flashlight().bIsFlickeringFlashlight);
  EXPECT_FALSE(Has("Scene40ToPuzzle"));

  TapOn("Scene40FuseBoxLock");
  EXPECT_EQ(Label(), "It's locked. I need a key to open it.");
  Select("item_flashlight_on");
  // A wrong item must not change the box: the message is of the BADITEMUSAGE_ group and the
  // progress stays "closed".
  TapOn("Scene40FuseBox");
  EXPECT_EQ(Label().rfind("BADITEMUSAGE_", 0), 0u);
  EXPECT_EQ(Progress("1_Fusebox"), "closed");

  Select("item_fuseboxkey");
  TapOn("Scene40FuseBoxLock");
  EXPECT_EQ(Progress("1_Fusebox"), "unlocked");
  // The key is used up by the unlocking, so the flashlight moves from slot 1 to slot 0.
  EXPECT_EQ(Held(0), "item_flashlight_on");
  EXPECT_EQ(CountPlays("sfx_door_unlock_02"), 1u);
  // Unlocking changes the stored value but not the picture; it takes a further tap to open the
  // box.
  EXPECT_TRUE(Has("Base_fuseboxclosed"));

  StepSeconds(0.5);
  TapOn("Scene40FuseBox");
  EXPECT_EQ(Progress("1_Fusebox"), "open");
  EXPECT_TRUE(Has("Scene40ToPuzzle"));
  EXPECT_TRUE(Scenes().IsTransitioning());
  // An attempt to leave during the opening, which must be refused and not carried out later.
  Scenes().GoBackScene();
  // Counted from the opening tap, the steps end at 0.2 s (hatch sound played, scene held), 0.55 s
  // (scene free, closed parts gone, no spark yet) and 1.05 s (one spark).
  StepSeconds(0.2);
  EXPECT_EQ(CountPlays("sfx_hatch_metalopen_03"), 1u);
  EXPECT_EQ(CurrentSceneNum(), 41) << "the box opening holds the transitions";
  StepSeconds(0.35);
  EXPECT_FALSE(Scenes().IsTransitioning());
  for (const char* Gone : {"Base_fuseboxclosed", "Scene40FuseBox", "Scene40FuseBoxLock", "text"}) {
    EXPECT_FALSE(Has(Gone)) << Gone;
  }
  // Three spark sounds can be played, so their counts are added to make the check independent of
  // which one it is.
  EXPECT_EQ(CountPlays("sfx_misc_sparks_01") + CountPlays("sfx_misc_sparks_02") + CountPlays("sfx_misc_sparks_03"),
            0u);
  StepSeconds(0.5);
  EXPECT_EQ(CountPlays("sfx_misc_sparks_01") + CountPlays("sfx_misc_sparks_02") + CountPlays("sfx_misc_sparks_03"),
            1u) << "the first spark 1.0 s after the opening";

  TapAndWait("Scene40ToPuzzle");
  EXPECT_EQ(CurrentSceneNum(), 45);
}

TEST_F(Act1TunnelTest, ComingBackFromTheFuseBoxPuzzleWithThePowerOnSwitchesTheFlashlightOff) {
  // The puzzle room is the starting point because the swap is tested on the way from it to the
  // box. It mirrors the dark entrance: on becomes off, again with one click.
  EnterAt(45, {{"1_PowerOn", "yes"}, {"1_Fusebox", "solved"}}, {"item_flashlight_on"});
  WalkTo(41);
  EXPECT_EQ(Held(0), "item_flashlight_off");
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u);
  EXPECT_FALSE(Flashlight().bIsFlickeringFlashlight);
  // The way into the puzzle stays in place after it has been solved.
  TapAndWait("Scene40ToPuzzle");
  EXPECT_EQ(CurrentSceneNum(), 45);
}

TEST_F(Act1TunnelTest, TheBitIsSeenInTheHallwayAndTakenInTheSideRoomUnlessTheInventoryIsBusy) {
  EnterAt(42, {{"1_PowerOn", "no"}});
  EXPECT_TRUE(Has("bit"));
  TapAndWait("Scene42To43");
  ASSERT_EQ(CurrentSceneNum(), 43);
  EXPECT_EQ(Progress("1_DarkHintSeen"), "yes");

  // A locked inventory must refuse the bit without storing it as taken, or it would be lost to the
  // player.
  Inventory().LockInventory();
  TapOn("Scene43ScrewdriverBit");
  EXPECT_EQ(Progress("1_Bit"), "no");
  EXPECT_TRUE(Has("bit"));
  Inventory().UnlockInventory();

  TapOn("Scene43ScrewdriverBit");
  EXPECT_EQ(Progress("1_Bit"), "yes");
  EXPECT_EQ(Held(0), "item_screwdriverbit");
  EXPECT_EQ(Label(), "INGAMETEXT_770");
  // Gives the scene a frame to drop the taken bit and its hotspot before they are looked up.
  StepFrames(1);
  EXPECT_FALSE(Has("bit"));
  EXPECT_FALSE(Has("Scene43ScrewdriverBit"));

  // The hallway shows the same bit from a distance, so it must follow the stored value when the
  // player returns.
  Scenes().GoBackScene();
  StepSeconds(SceneManager::StandardTransitionTime + FrameDelta);
  ASSERT_EQ(CurrentSceneNum(), 42);
  EXPECT_FALSE(Has("bit"));
}

TEST_F(Act1TunnelTest, ThePanelTapOfTheHallwayEndLeadsByThePanelAndTheDoor) {
  struct Case {
    std::string Panel;
    std::string Door;
    int Expected;
  };
  // While the door is closed the panel decides: "locked" and "closed" lead to the panel up close
  // in 52, "open" and "solved" straight to the circuit in 24. The last two rows differ just in the
  // door, which shows that an open door wins over a solved panel: the room stays 44 and a message
  // appears.
  for (const Case& Each : std::vector<Case>{{"locked", "closed", 52},
                                            {"closed", "closed", 52},
                                            {"open", "closed", 24},
                                            {"solved", "closed", 24},
                                            {"solved", "open", 44}}) {
    EnterAt(44, {{"1_ElectronicDoorPuzzle", Each.Panel}, {"1_ElectronicDoor", Each.Door}});
    TapAndWait("Scene44To52");
    EXPECT_EQ(CurrentSceneNum(), Each.Expected) << Each.Panel << " " << Each.Door;
    if (Each.Expected == 44) {
      EXPECT_EQ(Label(), "INGAMETEXT_771");
    }
    StopLevel();
  }
}

TEST_F(Act1TunnelTest, TheDoorOpensOnTheFirstTapAfterTheCircuitIsSolvedAndLeadsInOnTheNext) {
  // An open panel is not enough; the door stays locked until the circuit is stored as "solved".
  EnterAt(44, {{"1_ElectronicDoorPuzzle", "open"}});
  TapOn("Scene44Door");
  EXPECT_EQ(Label(), "The door is locked electronically.");
  StopLevel();

  EnterAt(44, {{"1_ElectronicDoorPuzzle", "solved"}});
  EXPECT_TRUE(Has("lightson_doorclosed"));
  TapOn("Scene44Door");
  EXPECT_EQ(Progress("1_ElectronicDoor"), "open");
  // The progress is stored and the scene locked at the tap itself, before the sound and the
  // picture follow.
  EXPECT_TRUE(Current()->bManuallyLockScene);
  EXPECT_EQ(CountPlays("sfx_door_metalopen_03"), 0u);
  // The door sound comes 0.05 s after the tap, so the check is one frame past that, with the check
  // above showing it has not played at once.
  StepSeconds(0.05 + FrameDelta);
  EXPECT_EQ(CountPlays("sfx_door_metalopen_03"), 1u);
  Scenes().GoBackScene();
  StepSeconds(0.2);
  EXPECT_EQ(CurrentSceneNum(), 44) << "the opening door holds the scene";
  // About 0.45 s after the tap the opening is over: the lock is gone, the closed picture removed
  // and the open one at full alpha.
  StepSeconds(0.2);
  EXPECT_FALSE(Current()->bManuallyLockScene);
  EXPECT_FALSE(Has("lightson_doorclosed"));
  EXPECT_DOUBLE_EQ(Current()->GetComponentByName("lightson_dooropen")->GetComponentAlpha(), 1.0);

  TapAndWait("Scene44Door");
  EXPECT_EQ(CurrentSceneNum(), 46);
}

TEST_F(Act1TunnelTest, ThePanelIsUnscrewedOpenedAndEnteredAndKeepsTheScrewdriverWhileTheHatchIsLocked) {
  // The panel behaves alike in both runs except for the tool: with the telephone hatch still
  // "locked" the complete screwdriver is kept, with the hatch "open" it is taken away.
  for (const std::string Hatch : {"locked", "open"}) {
    EnterAt(52, {{"1_PowerOn", "no"}, {"1_TelephoneHatch", Hatch}},
            {"item_screwdriver", "item_fuseboxkey", "item_screwdrivercomplete"});
    TapOn("Scene52Hatch");
    EXPECT_EQ(Label(), "INGAMETEXT_60");
    // The incomplete screwdriver gets a message of its own, while the key below gets one of the
    // BADITEMUSAGE_ group. Neither changes the panel.
    Select("item_screwdriver");
    TapOn("Scene52Hatch");
    EXPECT_EQ(Label(), "INGAMETEXT_776");
    Select("item_fuseboxkey");
    TapOn("Scene52Hatch");
    EXPECT_EQ(Label().rfind("BADITEMUSAGE_", 0), 0u);
    EXPECT_EQ(Progress("1_ElectronicDoorPuzzle"), "locked");

    Select("item_screwdrivercomplete");
    TapOn("Scene52Hatch");
    // "closed" stands for unscrewed but still shut, the step between "locked" and "open".
    EXPECT_EQ(Progress("1_ElectronicDoorPuzzle"), "closed");
    // Three items are held and the tool is in slot 2, so once it is taken the slot reads as an
    // empty string.
    EXPECT_EQ(Held(2), Hatch == "locked" ? "item_screwdrivercomplete" : "") << Hatch;
    EXPECT_FALSE(Inventory().GetSelectedItemString().has_value());
    // The unscrewing holds the scene for 1.40 s; taps on the panel meanwhile do nothing.
    StepSeconds(0.7);
    TapOn("Scene52Hatch");
    Scenes().GoBackScene();
    StepSeconds(0.2);
    EXPECT_EQ(Progress("1_ElectronicDoorPuzzle"), "closed");
    EXPECT_EQ(CurrentSceneNum(), 52);
    // The tap and the way back were tried at 0.7 s; this step ends at 1.45 s, just past the 1.40 s
    // hold.
    StepSeconds(0.55);
    EXPECT_FALSE(Current()->bManuallyLockScene);
    EXPECT_FALSE(Scenes().IsTransitioning());
    for (int Screw = 1; Screw <= Scene52::NumScrews; ++Screw) {
      // The screws are faded out and not removed, so they can still be found by name here.
      EXPECT_DOUBLE_EQ(Current()->GetComponentByName("puzzlescrew" + std::to_string(Screw))->GetComponentAlpha(), 0.0);
    }

    // Counted before the tap because the loop runs twice and the plays of the first run are still
    // in the total.
    const size_t Latches = CountPlays("sfx_latch_metal_03");
    TapOn("Scene52Hatch");
    EXPECT_EQ(Progress("1_ElectronicDoorPuzzle"), "open");
    EXPECT_EQ(CountPlays("sfx_latch_metal_03"), Latches + 1);
    StepSeconds(0.3);
    EXPECT_FALSE(Has("puzzleclosed"));
    TapAndWait("Scene52Hatch");
    EXPECT_EQ(CurrentSceneNum(), 24);
    StopLevel();
  }
}

TEST_F(Act1TunnelTest, TheStringBoxAsksForItsCombinationAndOncePuzzledOpenGivesTheTruckKeys) {
  EnterAt(47, {});
  // The box's edge, away from the dials.
  const Vector4QVL BoxArea = BoxOf("Scene47ClosedBox");
  // Five units inside the top left corner, which is enough to hit the box but not the hotspot that
  // leads to the puzzle.
  Tap({BoxArea.X + 5.0, BoxArea.Y + 5.0});
  EXPECT_EQ(Label(), "It's locked. It needs a combination.");
  TapAndWait("Scene47To56");
  EXPECT_EQ(CurrentSceneNum(), 56);

  // The plain puzzle room stores nothing, so its result is written here before the way back. Room
  // 47 reads it on arrival, plays the creak and drops the hotspot that led to the puzzle.
  Store().SetValueInMain("1_StringBox", "open");
  WalkTo(47);
  EXPECT_EQ(CountPlays("sfx_hatch_metalopen_05"), 1u);
  EXPECT_FALSE(Has("Scene47To56"));
  TapOn("Scene47CarKeys");
  EXPECT_EQ(Progress("1_CarKeys"), "yes");
  EXPECT_EQ(Held(0), "item_rangerkeys");
  // A detour through 48 enters 47 again with the box still open, but this time not from the
  // puzzle, so the creak count must stay at 1.
  WalkTo(48);
  WalkTo(47);
  EXPECT_EQ(CountPlays("sfx_hatch_metalopen_05"), 1u) << "only the return from the puzzle creaks";
  EXPECT_FALSE(Has("carkeys"));
}

TEST_F(Act1TunnelTest, TheArchivalRoomsLoopsRunOnThroughItsScenesAndFadeWhenItsBackArrowIsTaken) {
  EnterAt(44, {{"1_ElectronicDoor", "open"}, {"1_ElectronicDoorPuzzle", "solved"}});
  WalkTo(46);
  WalkTo(47);
  WalkTo(48);
  EXPECT_EQ(Progress("1_Missing5Seen"), "yes");
  WalkTo(47);
  WalkTo(46);
  // Five rooms were entered, yet the count is 1: moving between 46, 47 and 48 must not restart a
  // loop that is already running.
  EXPECT_EQ(CountPlays("ambience_powerroom_01"), 1u);
  EXPECT_EQ(CountPlays("ambience_pipes_01"), 1u);
  // Asserted so that the null checks after leaving show that the loop ended and not that it never
  // ran.
  ASSERT_NE(Sounds().GetPlayingAmbientSound("ambience_pipes_01"), nullptr);

  Scenes().GoBackScene();
  // Long enough for both the change of room and the fade of the two loops.
  StepSeconds(0.8);
  EXPECT_EQ(CurrentSceneNum(), 44);
  EXPECT_EQ(Sounds().GetPlayingAmbientSound("ambience_powerroom_01"), nullptr);
  EXPECT_EQ(Sounds().GetPlayingAmbientSound("ambience_pipes_01"), nullptr);
  EXPECT_NE(Sounds().GetPlayingAmbientSound("ambience_vent_01"), nullptr) << "the tunnel's own hum runs on";
}

TEST_F(Act1TunnelTest, TheReportScrollsWithinTheScreen) {
  EnterAt(48, {});
  // The drag area carries the document over the same rectangle.
  const Vector4QVL Start = BoxOf("BaseButtonScrollable");
  EXPECT_NEAR(Start.Y, 0.0, 1.0);
  // The height is 1080 * 1.777777 / 1.2, about 1600, so 520 of it lies below the 1080 high screen.
  // W is the bottom edge and Y the top one.
  EXPECT_NEAR(Start.W - Start.Y, 1080.0 * 1.777777 / 1.2, 2.0);
  Drag({960.0, 900.0}, {960.0, 500.0});
  EXPECT_LT(BoxOf("BaseButtonScrollable").Y, -100.0);
  // Two drags of 950 ask for far more than the 520 that can be scrolled, so the document must stop
  // at its end: its top at about -520, its bottom at 1080.
  Drag({960.0, 1000.0}, {960.0, 50.0});
  Drag({960.0, 1000.0}, {960.0, 50.0});
  EXPECT_NEAR(BoxOf("BaseButtonScrollable").W, 1080.0, 1.0) << "its bottom stops at the screen's bottom";
}

TEST_F(Act1TunnelTest, GoingHomeFromADarkRoomEndsTheFlickerAndWithThePowerOnLeavesTheOverlayAlone) {
  EnterAt(43, {{"1_PowerOn", "no"}});
  ASSERT_TRUE(Flashlight().bIsFlickeringFlashlight);
  Current()->ExecuteGoingHome();
  EXPECT_FALSE(Flashlight().bIsFlickeringFlashlight);
  StopLevel();

  EnterAt(43, {{"1_PowerOn", "yes"}});
  // Started by hand because the lit room does not flicker. Going home must leave it running, which
  // shows that the room ends the flicker just when the power is off.
  Flashlight().StartFlickeringFlashlight();
  Current()->ExecuteGoingHome();
  EXPECT_TRUE(Flashlight().bIsFlickeringFlashlight);
}

TEST_F(Act1TunnelTest, DamagedProgressValuesShowTheUntouchedRooms) {
  // A number, an empty value and a fraction take the place of the expected words. None matches a
  // known state, so the room must fall back to lit, panel locked and door closed, and its hotspots
  // must answer accordingly.
  EnterAt(44, {{"1_PowerOn", 7}, {"1_ElectronicDoorPuzzle", Variant()}, {"1_ElectronicDoor", 2.5}});
  EXPECT_FALSE(Flashlight().bIsFlickeringFlashlight);
  EXPECT_TRUE(Has("puzzlelocked"));
  EXPECT_TRUE(Has("lightson_doorclosed"));
  TapOn("Scene44Door");
  EXPECT_EQ(Label(), "The door is locked electronically.");
  TapAndWait("Scene44To52");
  EXPECT_EQ(CurrentSceneNum(), 52);
  EXPECT_TRUE(Has("puzzlescrew1"));
}

}  // namespace
}  // namespace puzzle_tests
