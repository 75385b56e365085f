/*
 * Walks through the rooms of the house in Act 0 and checks that exits, pick-ups, the closet, the
 * front door and the car follow the stored progress. Walk and WalkBack move between scenes and
 * wait for the transition, so the next step starts in a settled room. Results are read from the
 * disk store, the label, the loaded components and the sound calls. Two tests also look at sound
 * over time: the drip in the shower room and the birds, which carry on between outdoor scenes and
 * fade once the player is indoors.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/Scenes/RoomScript.h"
#include "tests/Scripts/Scene/Scenes/Act0SceneTest.h"

namespace act0_tests {
namespace {

using platform::Variant;

// Everything the front door asks for, without the car keys.
const std::map<std::string, Variant> ReadyForWork = {
    {"HasAlbum", true}, {"HasCamera", true}, {"0_Uniform", "yes"}, {"0_ProteinBar", "yes"}};

class Act0RoomsTest : public Act0SceneTest {
 protected:
  void SetUp() override {
    Act0SceneTest::SetUp();
    AddSounds({"sfx_door_squeak_01", "sfx_misc_staircase_01", "sfx_item_takecloth_06", "sfx_door_slidingdoor_01",
               "sfx_door_woodendoor_01", "sfx_item_takebook_05", "sfx_door_carunlock_01", "sfx_misc_waterdrip1_01",
               "sfx_misc_waterdrip1_02", "sfx_misc_waterdrip1_03", "sfx_misc_waterdrip1_04"});
    AddSound("Audio/Sound/Ambience/ambience_birds_02.wav", 2.0);
  }

  void Walk(const std::string& Hotspot, int ExpectedScene) {
    TapOn(Hotspot);
    SettleTransition();
    // A failed expectation does not stop the walk, so the hotspot's name is added to the message
    // to show which step went wrong.
    EXPECT_EQ(CurrentSceneNum(), ExpectedScene) << Hotspot;
  }
  void WalkBack(int ExpectedScene) {
    Scenes().GoBackScene();
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), ExpectedScene) << "back";
  }
  // Adds up the four variants, so the count holds whichever of them a drip plays.
  size_t DripSounds() const {
    size_t Count = 0;
    for (const char* Name : {"sfx_misc_waterdrip1_01", "sfx_misc_waterdrip1_02", "sfx_misc_waterdrip1_03",
                             "sfx_misc_waterdrip1_04"}) {
      Count += CountPlays(Name);
    }
    return Count;
  }
  // Turns false as soon as the fade-out begins, while the player may still be sounding;
  // BirdsStopped tells when it has really ended.
  bool BirdsPlay() { return Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_02"); }
  // The birds' player has been stopped (at the end of its fade).
  bool BirdsStopped() const {
    // The cast to a reference throws if the audio backend is not the recording one, so the test
    // fails instead of reading nothing.
    auto& Recorder = dynamic_cast<platform::RecordingBackend&>(platform::AudioSystem::Backend());
    const platform::Object* Birds = nullptr;
    bool bStopped = false;
    // The latest start decides: each Play remembers its player and clears the result, and a Stop
    // counts only for that player. Play A, Stop A gives true; Play A, Stop A, Play B gives false
    // until B is stopped.
    for (const platform::AudioCall& Call : Recorder.Calls()) {
      if (Call.What == platform::AudioCall::Kind::Play && Call.Sound.find("ambience_birds_02") != std::string::npos) {
        Birds = Call.Player;
        bStopped = false;
      } else if (Call.What == platform::AudioCall::Kind::Stop && Birds != nullptr && Call.Player == Birds) {
        bStopped = true;
      }
    }
    return bStopped;
  }
  // Takes the item into the inventory and selects it.
  void HoldItem(const std::string& ItemName) {
    ASSERT_TRUE(Inventory().TakeItem(ItemName));
    StepSeconds(1.0);
    // Slot 0 holds the item only if the inventory was empty before; the check that follows catches
    // any other case.
    Inventory().SelectItemIndex(0);
    ASSERT_EQ(Inventory().GetSelectedItemString(), ItemName);
  }
};

TEST_F(Act0RoomsTest, TheHouseIsWalkedThroughItsExitsAndBackScenes) {
  EnterAt(3);
  EXPECT_TRUE(Has("closetclosed"));
  Walk("Scene3to4", 4);
  EXPECT_EQ(CountPlays("sfx_door_squeak_01"), 1u);
  WalkBack(3);
  Walk("Scene3to5", 5);
  Walk("Scene5To6", 6);
  // Still one, as the sound belongs to the way from 5 to 6 and the earlier walks did not play it.
  EXPECT_EQ(CountPlays("sfx_misc_staircase_01"), 1u);
  EXPECT_TRUE(Has("closetclosed"));
  EXPECT_TRUE(Has("couchnormal"));
  Walk("Scene6To7", 7);
  EXPECT_TRUE(Has("proteinbar"));
  Walk("Scene7To8", 8);
  WalkBack(7);
  WalkBack(6);
  Walk("Scene6To9", 9);
  WalkBack(6);
  Walk("Scene6To10", 10);
  WalkBack(6);
  WalkBack(5);
  WalkBack(3);
  WalkBack(1);
  EXPECT_TRUE(Icons().bBackArrowIsHidden) << "scene 1 has no back scene";
}

TEST_F(Act0RoomsTest, TheUniformIsTakenOnceAndTheShowerDrips) {
  EnterAt(4);
  EXPECT_EQ(DripSounds(), 1u) << "0.75 s after the first drip";
  // 0.75 + 1.8 = 2.55 s, just past the 2.5 s between two drips.
  StepSeconds(1.8);
  EXPECT_EQ(DripSounds(), 2u) << "a drip every 2.5 s";

  TapOn("Scene4Shower");
  EXPECT_EQ(Shown(), "INGAMETEXT_769");
  ASSERT_TRUE(Has("uniform"));
  TapOn("Scene4Uniform");
  EXPECT_EQ(ReadMainFromDisk("0_Uniform"), Variant("yes"));
  EXPECT_FALSE(Has("uniform"));
  EXPECT_FALSE(Has("Scene4Uniform"));
  EXPECT_EQ(Shown(), "INGAMETEXT_768");
  EXPECT_EQ(CountPlays("sfx_item_takecloth_06"), 1u);

  WalkBack(3);
  Walk("Scene3to4", 4);
  EXPECT_FALSE(Has("uniform")) << "the room restores itself from the key";
}

TEST_F(Act0RoomsTest, TheFirstTapOnTheClosetOnlyOpensItAndTheNextEntersIt) {
  EnterAt(10);
  EXPECT_EQ(AlphaOf("closetopen"), 0.0);
  ASSERT_TRUE(Has("closetclosed"));

  TapOn("Scene10To11");
  EXPECT_EQ(ReadMainFromDisk("0_Closet"), Variant("open"));
  EXPECT_EQ(CountPlays("sfx_door_slidingdoor_01"), 1u);
  // The slide holds the transition flag, which is what turns away the second tap and the way back
  // below.
  EXPECT_TRUE(Scenes().IsTransitioning());
  StepSeconds(0.25);
  TapOn("Scene10To11");
  Scenes().GoBackScene();
  // About 0.55 s after the first tap the slide is over. The refused requests were not kept for
  // later, as the scene is still 10.
  StepSeconds(0.3);
  EXPECT_EQ(CurrentSceneNum(), 10) << "taps during the slide are refused";
  EXPECT_FALSE(Has("closetclosed"));
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_NEAR(AlphaOf("closetopen"), 1.0, 1e-6);

  Walk("Scene10To11", 11);
  WalkBack(10);
  EXPECT_FALSE(Has("closetclosed"));
  EXPECT_NEAR(AlphaOf("closetopen"), 1.0, 1e-6);
}

TEST_F(Act0RoomsTest, TheFrontDoorRefusesWhileAnyOfTheFourThingsIsMissing) {
  for (const auto& [Missing, Default] : ReadyForWork) {
    std::map<std::string, Variant> Values = ReadyForWork;
    // The entry's own type picks its negative form. In the HasAlbum round the flag becomes false
    // and the other three entries stay fulfilled; in the 0_Uniform round the text becomes "no".
    Values[Missing] = Default.IsBool() ? Variant(false) : Variant("no");
    EnterAt(10, Values);
    TapOn("Scene10Door");
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), 10) << Missing;
    EXPECT_NE(Shown().find("missing"), std::string::npos) << Missing;
    EXPECT_EQ(CountPlays("sfx_door_woodendoor_01"), 0u);
    // Each round needs a level started afresh from its own values.
    StopLevel();
  }
}

TEST_F(Act0RoomsTest, TheFrontDoorOpensWithoutTheCarKeysAndTheBirdsStayOutside) {
  EnterAt(10, ReadyForWork);
  // Entering the hall before the birds have ever played leaves only a warning in the log; the room
  // works as usual.
  EXPECT_TRUE(LogContains("WARNING: ambient sound isn't playing in sound controller: ambience_birds_02"));
  Walk("Scene10Door", 13);
  EXPECT_EQ(CountPlays("sfx_door_woodendoor_01"), 1u);
  EXPECT_TRUE(BirdsPlay());
  Walk("Scene13To14", 14);
  EXPECT_TRUE(BirdsPlay()) << "the ambience carries on outside";
  WalkBack(13);
  WalkBack(10);
  EXPECT_FALSE(BirdsPlay());
  EXPECT_FALSE(BirdsStopped()) << "fading out over 2.0 s";
  // The transition back has already used part of the 2.0 s fade, so 1.5 s more is enough to reach
  // the stop.
  StepSeconds(1.5);
  EXPECT_TRUE(BirdsStopped());
}

TEST_F(Act0RoomsTest, TakingTheAlbumWithoutTipsLeavesTheClosetResponsive) {
  EnterAt(11, {{"TooltipEnabled", false}});
  // Beside the album, which lies over the closet's contents.
  const platform::Vec2 Contents = CentreOf(room::Box(0.1, 0.05, 0.3, 0.3));
  // The same point is tapped before and after the pick-up; only the stored album flag makes the
  // second tap give a remark.
  Tap(Contents);
  EXPECT_TRUE(Shown().empty()) << "nothing to say before the album is taken";
  TapOn("Scene11Album");
  Scene11* Closet = CurrentAs<Scene11>();
  ASSERT_NE(Closet, nullptr);
  EXPECT_FALSE(Closet->AlbumTip.IsRunning());
  EXPECT_EQ(ReadMainFromDisk("HasAlbum"), Variant(true));
  EXPECT_TRUE(Icons().bHasAlbum);
  EXPECT_FALSE(Icons().AlbumButton->bLockInteraction);
  EXPECT_FALSE(Has("photoalbum"));
  EXPECT_EQ(Shown(), "INGAMETEXT_737");
  EXPECT_EQ(CountPlays("sfx_item_takebook_05"), 1u);
  EXPECT_FALSE(Scenes().IsTransitioning());

  Tap(Contents);
  EXPECT_NE(Shown().find("nothing else"), std::string::npos);
}

TEST_F(Act0RoomsTest, WithTipsOnButNoPromptTheAlbumTipEndsAtOnce) {
  EnterAt(11);
  TapOn("Scene11Album");
  // Tips are on here but EnterAt creates no prompt. The tip then has to end by itself and release
  // its locks, since there is no button that could close it.
  EXPECT_TRUE(LogContains("WARNING: InGameUIManagerRef.PromptTooltipUINode == null"));
  EXPECT_FALSE(CurrentAs<Scene11>()->AlbumTip.IsRunning());
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_FALSE(Icons().HomeButton->bLockInteraction);
  EXPECT_FALSE(Inventory().CombineButton->bLockInteraction);
}

TEST_F(Act0RoomsTest, TheCarNeedsItsKeysAndThenDrivesOffToTheStation) {
  EnterAt(14, {{"0_CarKeys", "yes"}});
  TapOn("Scene14Car");
  EXPECT_NE(Shown().find("locked"), std::string::npos);

  HoldItem("item_carkeys");
  // Dropped on the car: the item target reads the selected item.
  ASSERT_TRUE(Current()->QueryItemRectButtonHit(CentreOfComponent("Scene14Car")));
  EXPECT_EQ(ReadMainFromDisk("0_CarKeys"), Variant("used"));
  EXPECT_EQ(CountPlays("sfx_door_carunlock_01"), 1u);
  // Using the keys also takes them out of the hand, so the tap that follows is a plain tap and not
  // another item use.
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::nullopt);
  CinematicUI& Cinematics = *Interface().CinematicUINode;
  EXPECT_FALSE(Cinematics.bIsPlayingCinematic) << "the keys only unlock the car";

  StepSeconds(0.5);
  TapOn("Scene14Car");
  EXPECT_TRUE(Cinematics.bIsPlayingCinematic);
  EXPECT_EQ(Cinematics.CurrentCinematic, "cinematic_02");
  // The next scene is already on disk while the film runs, so a game left during the film
  // continues at the station.
  EXPECT_EQ(ReadMainFromDisk("Scene"), Variant(15)) << "stored before the film";

  Cinematics.OnCinematicFinished();
  StepSeconds(CinematicUI::TimeUntilNextScene + 0.05);
  ASSERT_EQ(CurrentSceneNum(), 15);
  // Arriving by film records no previous scene.
  EXPECT_EQ(Current()->CameFromWhichScene, -1);
}

TEST_F(Act0RoomsTest, AnotherItemOnTheLockedCarIsABadItemUse) {
  EnterAt(14);
  HoldItem("item_proteinbar");
  ASSERT_TRUE(Current()->QueryItemRectButtonHit(CentreOfComponent("Scene14Car")));
  // A search backwards that may only match at position 0 tests the start of the text, so any of
  // the remarks with this prefix is accepted.
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
  EXPECT_EQ(ReadMainFromDisk("0_CarKeys"), Variant("no"));
  EXPECT_EQ(Inventory().GetSelectedItemString(), "item_proteinbar");
}

TEST_F(Act0RoomsTest, MalformedStoredProgressShowsTheUntouchedHouse) {
  // The closet holds a number instead of a text and the album a text instead of a flag. Both count
  // as not done, while the well-formed entries beside them still apply.
  EnterAt(10, {{"0_Closet", 5}, {"HasAlbum", "yes"}, {"HasCamera", true}, {"0_Uniform", "yes"},
               {"0_ProteinBar", "yes"}});
  EXPECT_TRUE(Has("closetclosed"));
  TapOn("Scene10Door");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 10) << "an album flag that is not a boolean is not an album";
  // Expects to stay in 10: the malformed value counts as closed, so this tap only opens the door
  // and replaces the 5 with "open".
  Walk("Scene10To11", 10);
  EXPECT_EQ(ReadMainFromDisk("0_Closet"), Variant("open"));
  WalkBack(6);
  EXPECT_TRUE(Has("closetopen"));
}

}  // namespace
}  // namespace act0_tests
