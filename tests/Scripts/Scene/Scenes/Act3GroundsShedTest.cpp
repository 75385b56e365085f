/*
 * Plays the forest edge 137, which ends the game, and the tool shed with its door 133, marker 134,
 * window 135 and lock close-up 138. The longest part follows the pliers at the window: a drop on
 * the key locks the room and the inventory, a timed sequence of about two seconds runs, and only
 * at its end is the key taken and the save written. Tests step to moments on either side of each
 * stage. German is set where a test reads a remark by its translation key.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "tests/Scripts/Scene/Scenes/Act3GroundsTest.h"

namespace act3grounds_tests {
namespace {

using platform::Variant;

class Act3GroundsShedTest : public Act3GroundsTest {
 protected:
  void SetUp() override {
    Act3GroundsTest::SetUp();
    AddSounds({"sfx_door_squeak_08", "sfx_action_grabmechanical_01", "sfx_item_takeequipment_10"});
  }

  // Holds the pliers in 135 and uses them on the key behind the glass.
  void ReachInWithThePliers(std::map<std::string, Variant> Values = {}) {
    EnterFrom(134, 135, std::move(Values));
    ASSERT_TRUE(Has("hexkey"));
    // The sprite is in the room from the start but invisible until the pliers are used.
    ASSERT_DOUBLE_EQ(AlphaOf("plierssprite"), 0.0);
    HoldItem("item_pliers");
    ASSERT_TRUE(DropOn("Scene135HexKey"));
  }
};

TEST_F(Act3GroundsShedTest, TheForestIsSilentBeforeTheNoteAndRemarksUntilTheCompassIsFound) {
  EnterAt(137);
  TapOn("Scene137Forest");
  EXPECT_EQ(Shown(), "");
  StopLevel();
  // The note alone brings a remark; it takes the compass to end the game.
  EnterAt(137, {{"3_WashroomNoteSeen", "yes"}});
  TapOn("Scene137Forest");
  EXPECT_EQ(Shown(), "INGAMETEXT_749");
  EXPECT_FALSE(Interface().CinematicUINode->bIsPlayingCinematic);
  EXPECT_EQ(ReadMainFromDisk("FinishedGame"), Variant(false));
}

TEST_F(Act3GroundsShedTest, TheForestWithTheCompassEndsTheGameWithTheLastCinematic) {
  // Coming from 116 has the outdoor loops playing, so the test can see the ending stop them.
  EnterFrom(116, 137, {{"3_Compass", "yes"}});
  ASSERT_TRUE(OutdoorAmbiencePlaying());
  TapOn("Scene137Forest");
  EXPECT_EQ(ReadMainFromDisk("FinishedGame"), Variant(true)) << "on disk before the film plays";
  EXPECT_FALSE(OutdoorAmbiencePlaying());
  EXPECT_TRUE(Level().MusicControllerNode->IsMusicStopped());
  CinematicUI& Cinematics = *Interface().CinematicUINode;
  EXPECT_TRUE(Cinematics.bIsPlayingCinematic);
  EXPECT_EQ(Cinematics.CurrentCinematic, "cinematic_05");
  EXPECT_FALSE(Cinematics.bCanSkip);
  EXPECT_FALSE(Current()->bManuallyLockScene) << "the room takes no lock";
}

TEST_F(Act3GroundsShedTest, TheShedShowsItsDoorAndOnNormalDifficultyItsMarker) {
  EnterAt(137);
  EXPECT_TRUE(Has("shedclosed"));
  MoveTo(133);
  EXPECT_EQ(ReadMainFromDisk("3_ShedSeen"), Variant("yes"));
  EXPECT_TRUE(Has("diamond"));
  EXPECT_TRUE(Has("shed_closed"));
  EXPECT_FALSE(Has("shed_open"));
  // The change of room is started directly, because MoveTo would wait until the marker's fade is
  // over.
  Scenes().TransitionScenes(134);
  StepSeconds(0.25);
  EXPECT_EQ(ReadMainFromDisk("3_Clue4Seen"), Variant("yes"));
  ASSERT_TRUE(Has("diamond"));
  EXPECT_GT(AlphaOf("diamond"), 0.2) << "half-way through its 0.5 s fade";
  EXPECT_LT(AlphaOf("diamond"), 0.8);
  // 0.25 s and 0.3 s make 0.55 s, just past the 0.5 s fade, so the alpha must be exactly 1.
  StepSeconds(0.3);
  EXPECT_DOUBLE_EQ(AlphaOf("diamond"), 1.0);
  StopLevel();
  PlayInGerman();

  // Hard, and a difficulty of the wrong kind: no marker anywhere.
  for (const Variant& Difficulty : {Variant(1), Variant("0")}) {
    EnterAt(137, {{"Difficulty", Difficulty}, {"3_Shed", "open"}});
    EXPECT_TRUE(Has("shedopen"));
    MoveTo(133);
    EXPECT_FALSE(Has("diamond"));
    EXPECT_TRUE(Has("shed_open"));
    MoveTo(134);
    EXPECT_FALSE(Has("diamond"));
    TapOn("Scene134Numbers");
    EXPECT_EQ(Shown(), "INGAMETEXT_338");
    StopLevel();
  }
}

TEST_F(Act3GroundsShedTest, TheOpenShedDoorEndsTheOutdoorSoundsAndLeadsInside) {
  EnterFrom(137, 133, {{"3_Shed", "open"}});
  ASSERT_TRUE(OutdoorAmbiencePlaying());
  // With the shed open this exit leads inside to 131 and no longer to the lock 136.
  TapOn("Scene133To136");
  EXPECT_FALSE(OutdoorAmbiencePlaying());
  EXPECT_EQ(CountPlays("sfx_door_squeak_08"), 1u);
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 131);
  // Back out: the base starts the outdoor sounds again.
  MoveTo(133);
  EXPECT_TRUE(OutdoorAmbiencePlaying());
}

TEST_F(Act3GroundsShedTest, TheDoorCloseUpRemarksOnTheDoorAndItsLockLeadsToThePuzzle) {
  EnterAt(138);
  TapOn("Scene138Door");
  EXPECT_EQ(Shown(), "INGAMETEXT_334");
  ClearLabel();
  // The lock's area lies over the door's. The label was cleared first, so an empty label shows
  // that the door did not answer as well.
  TapOn("Scene138To136");
  EXPECT_EQ(Shown(), "") << "the lock takes the press, the door beneath gets nothing";
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 136);
}

TEST_F(Act3GroundsShedTest, ThePliersFetchTheHexKeyAndStayWhileTheHoseIsStillOnThePump) {
  PlayInGerman();
  ReachInWithThePliers();
  EXPECT_TRUE(Inventory().IsInventoryLocked());
  EXPECT_TRUE(Current()->bManuallyLockScene);
  EXPECT_FALSE(Current()->CanTransitionScene());
  // At 0.25 s the grab has sounded, but the key is still in its place.
  StepSeconds(0.25);
  EXPECT_EQ(CountPlays("sfx_action_grabmechanical_01"), 1u);
  EXPECT_TRUE(Has("hexkey"));
  StepSeconds(0.3);
  EXPECT_FALSE(Has("hexkey")) << "the pliers hold it from 0.5 s";
  Scenes().GoBackScene();
  // The back tap comes at 0.55 s and this wait ends at 1.55 s, still inside the sequence: the room
  // has not changed and the key is not yet in the inventory.
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), 135) << "no way out during the sequence";
  EXPECT_FALSE(Holds("item_hexkey"));

  // Ends at 2.05 s, just after the sequence. The key is now held and saved, and both locks are
  // released.
  StepSeconds(0.5);
  EXPECT_TRUE(Holds("item_hexkey"));
  // The pliers stay because 3_Hose was left at its starting value; the hose still needs them.
  EXPECT_TRUE(Holds("item_pliers"));
  EXPECT_EQ(ReadMainFromDisk("3_HexKey"), Variant("yes"));
  EXPECT_FALSE(Has("plierssprite"));
  EXPECT_FALSE(Inventory().IsInventoryLocked());
  EXPECT_FALSE(Current()->bManuallyLockScene);
  EXPECT_TRUE(Current()->CanTransitionScene());
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_10"), 1u);
  EXPECT_EQ(Shown(), "INGAMETEXT_608");

  // The target stays and does nothing more.
  ClearLabel();
  TapOn("Scene135HexKey");
  EXPECT_EQ(Shown(), "");
}

TEST_F(Act3GroundsShedTest, ThePliersLeaveWithTheHexKeyOnceTheHoseIsFreed) {
  // With the hose freed the pliers have no further use, so they leave the inventory when the key
  // arrives.
  ReachInWithThePliers({{"3_Hose", "unscrewed"}});
  StepSeconds(2.05);
  EXPECT_TRUE(Holds("item_hexkey"));
  EXPECT_FALSE(Holds("item_pliers"));
}

TEST_F(Act3GroundsShedTest, AKeyRefusedAtTheEndOfTheReachStaysBehindTheGlassWithThePliersKept) {
  ReachInWithThePliers({{"3_Hose", "yes"}});
  StepSeconds(1.9);
  // The inventory turns busy at 1.9 s, after the sequence has started but before it tries to take
  // the key at about 2 s.
  Inventory().bIsAnimatingItems = true;
  StepSeconds(0.15);
  EXPECT_FALSE(Holds("item_hexkey"));
  EXPECT_TRUE(Holds("item_pliers"));
  // A refused key must leave no trace: the save keeps "no", the picture comes back and the room is
  // unlocked, so the player can try again.
  EXPECT_EQ(ReadMainFromDisk("3_HexKey"), Variant("no"));
  EXPECT_TRUE(Has("hexkey"));
  EXPECT_FALSE(Current()->bManuallyLockScene);
  EXPECT_TRUE(Current()->CanTransitionScene());

  Inventory().bIsAnimatingItems = false;
  // The pliers are the only item held, so they are in slot 0.
  Inventory().SelectItemIndex(0);
  ASSERT_TRUE(DropOn("Scene135HexKey"));
  StepSeconds(2.05);
  EXPECT_TRUE(Holds("item_hexkey"));
  EXPECT_FALSE(Holds("item_pliers"));
}

TEST_F(Act3GroundsShedTest, TheWindowAnswersOtherItemsAndRefusesWhileTheInventoryIsBusy) {
  PlayInGerman();
  EnterAt(135);
  TapOn("Scene135HexKey");
  EXPECT_EQ(Shown(), "INGAMETEXT_748");
  HoldItem("item_crowbar");
  ASSERT_TRUE(DropOn("Scene135HexKey"));
  EXPECT_TRUE(ShowsBadItemRemark()) << Shown();

  HoldItem("item_pliers");
  Inventory().bIsAnimatingItems = true;
  ClearLabel();
  // The drop still counts as a hit on the target, but a busy inventory keeps the sequence from
  // starting.
  ASSERT_TRUE(DropOn("Scene135HexKey"));
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Current()->bManuallyLockScene);
  // Longer than the whole sequence, so one that had started after all would have delivered the key
  // by now.
  StepSeconds(2.1);
  EXPECT_FALSE(Holds("item_hexkey"));
  EXPECT_TRUE(Has("hexkey"));
}

TEST_F(Act3GroundsShedTest, AHexKeyTakenInsideTheShedLeavesTheWindowEmpty) {
  EnterAt(135, {{"3_HexKey", "yes"}});
  EXPECT_FALSE(Has("hexkey"));
  EXPECT_FALSE(Has("plierssprite"));
  // The target remains without the key. It accepts the drop but gives no remark, takes no lock and
  // leaves the pliers with the player.
  ASSERT_TRUE(Has("Scene135HexKey"));
  HoldItem("item_pliers");
  ASSERT_TRUE(DropOn("Scene135HexKey"));
  EXPECT_EQ(Shown(), "");
  EXPECT_FALSE(Current()->bManuallyLockScene);
  EXPECT_TRUE(Holds("item_pliers"));
}

}  // namespace
}  // namespace act3grounds_tests
