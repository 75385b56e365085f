/*
 * Walks through the outdoor rooms 81 to 90 and checks what they show for saved values, where their
 * exits lead and which sounds, music and dust accompany them. Rooms are entered directly at a
 * saved state or reached by tapping exits, and time is stepped by hand wherever the moment of a
 * sound or the length of a lock matters. Progress is read back from disk where it has to survive
 * leaving the game. The closing test uses the shared fixture and enters hall and outdoor rooms
 * alike with values of the wrong type.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Controller/Audio/MusicController.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/AnimationScene/SkeletonScene.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"
#include "tests/Scripts/Scene/Scenes/Act2GroundsTest.h"

namespace act2grounds_tests {
namespace {

class Act2GroundsOutsideTest : public Act2GroundsTest {
 protected:
  void SetUp() override {
    Act2GroundsTest::SetUp();
    // The two ambience names are the loops that AmbiencePlaying asks about; the plays of the other
    // four are counted.
    AddSounds({"sfx_misc_staircase_01", "sfx_door_open_06", "sfx_door_squeak_06", "sfx_hatch_woodenopen_03",
               "ambience_birds_03", "ambience_forest_01"});
  }

  // Returns null when there is no current room, when the room is not one of the exterior scenes,
  // or when it has no dust layer.
  const DustParticleAnimationScene* Dust() const {
    const auto* Grounds = dynamic_cast<const BaseAct2ExteriorScenes*>(Current());
    return Grounds != nullptr ? Grounds->DustParticleScene.Get() : nullptr;
  }
  // True only while both loops play, so false means that at least one of them has stopped.
  bool AmbiencePlaying() const {
    return Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_03") &&
           Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_forest_01");
  }
  // Suits exits with the usual transition. The door from room 83 to 57 has its own transition time
  // and is stepped by hand instead.
  void WalkTo(const std::string& Exit) {
    TapOn(Exit);
    SettleTransition();
  }
};

TEST_F(Act2GroundsOutsideTest, TheCarParkStartsTheActWithoutBackArrowAndWithTheMusicAndASwayingBranch) {
  EnterAt(81);
  // The arrow is hidden in room 81 only: it is expected back in room 87, from which GoBackScene
  // returns here.
  EXPECT_TRUE(Icons().bBackArrowIsHidden);
  EXPECT_FALSE(Level().MusicControllerNode->IsMusicStopped());
  EXPECT_FALSE(Level().MusicControllerNode->PlayingSong.empty());
  EXPECT_FALSE(Has("cupboard_open"));
  EXPECT_FALSE(Has("mailbox_open"));
  auto* Branch = dynamic_cast<SkeletonComponent*>(Current()->GetComponentByName("branch"));
  ASSERT_NE(Branch, nullptr);
  ASSERT_NE(Branch->SkeletonNode.Get(), nullptr);
  EXPECT_DOUBLE_EQ(Branch->SkeletonNode->RotationMult, 0.45) << "the flat sway, without bone rigs";
  EXPECT_TRUE(Branch->SkeletonNode->bShouldProcess);
  EXPECT_FALSE(Branch->SkeletonNode->bShouldGust);
  // The flat picture, 0.455 x 0.26 of the virtual screen, has its point (0.95, 0.5) at (1.01, 0.12).
  EXPECT_NEAR(Branch->ComponentPosition.x, 1.01, 1e-9);
  EXPECT_NEAR(Branch->ComponentPosition.y, 0.12, 1e-9);
  EXPECT_NEAR(Branch->ComponentDim.x, 0.455, 1e-9);
  // The offset is the point of the picture that sits at ComponentPosition. The left edge is
  // therefore at 1.01 - 0.95 x 0.455, about 0.578, and the right edge at about 1.033, slightly
  // past the side of the screen.
  EXPECT_NEAR(Branch->PositionOffset.x, 0.95, 1e-9);
  EXPECT_FALSE(Dust()->IsAnimationStarted()) << "the car park leaves the dust idle";
  TapOn("Scene81Car");
  EXPECT_EQ(Shown(), "INGAMETEXT_791");
  WalkTo("Scene81To87");
  EXPECT_EQ(CurrentSceneNum(), 87);
  EXPECT_FALSE(Icons().bBackArrowIsHidden);
  Scenes().GoBackScene();
  SettleTransition();
  WalkTo("Scene81To82");
  EXPECT_EQ(CurrentSceneNum(), 82);
}

TEST_F(Act2GroundsOutsideTest, TheGroundsShowTheOpenedCupboardAndMailbox) {
  // One set of values serves all five rooms. With 2_Gemstone2 at "yes" the stone has been taken,
  // so the open cupboard must not show it.
  const std::map<std::string, platform::Variant> Opened = {
      {"2_KioskCupboard", "open"}, {"2_Mailbox", "open"}, {"2_Gemstone2", "yes"}};
  const std::vector<std::pair<int, std::vector<std::string>>> Rooms = {
      {81, {"cupboard_open", "mailbox_open"}}, {82, {"mailbox_open"}}, {83, {"mailbox_open", "mailboxsign"}},
      {87, {"open"}}, {89, {"open"}}};
  for (const auto& [Room, IDs] : Rooms) {
    EnterAt(Room, Opened);
    for (const std::string& ID : IDs) EXPECT_TRUE(Has(ID)) << Room << " " << ID;
    EXPECT_FALSE(Has("mailbox_closed")) << Room;
    EXPECT_FALSE(Has("open_gemstone")) << Room;
    StopLevel();
  }
  // The opposite states are entered separately, which shows that the missing components above
  // depend on the saved values.
  EnterAt(82, {{"2_Mailbox", "closed"}});
  EXPECT_TRUE(Has("mailbox_closed"));
  StopLevel();
  EnterAt(87, {{"2_KioskCupboard", "open"}, {"2_Gemstone2", "no"}});
  EXPECT_TRUE(Has("open_gemstone"));
  StopLevel();
  StoreInConfig({{"ColorBlindMode", true}});
  EnterAt(87, {{"2_KioskCupboard", "open"}, {"2_Gemstone2", "no"}});
  // Room 87 asks for the plain file name even in colour-blind mode, whereas room 88 asks for a
  // "_cb" picture of the same stone.
  EXPECT_TRUE(AskedFor(87, "scene87_open_gemstone.png")) << "one gemstone picture for both modes";
}

// New particles appear in a band above the screen, from -0.1 to -0.05 in height, and drift down
// into view because the direction has a positive y. In room 82 the band spans -0.2 to 0.25 of the
// width, in room 87 -0.3 to 0.65.
TEST_F(Act2GroundsOutsideTest, TheApproachAndTheTrailheadLetTheDustBlowInFromAbove) {
  struct Case {
    int Room;
    double Alpha;
    double Size;
    Vector4QVL Region;
    platform::Vec2 Direction;
  };
  for (const Case& Each : std::vector<Case>{{82, 0.9, 0.002, {-0.2, -0.1, 0.25, -0.05}, {0.75, 0.4}},
                                            {87, 1.0, 0.00245, {-0.3, -0.1, 0.65, -0.05}, {0.75, 1.0}}}) {
    EnterAt(Each.Room);
    const DustParticleAnimationScene* Layer = Dust();
    ASSERT_NE(Layer, nullptr) << Each.Room;
    EXPECT_TRUE(Layer->IsAnimationStarted());
    EXPECT_DOUBLE_EQ(Layer->BaseAlpha, Each.Alpha);
    EXPECT_DOUBLE_EQ(Layer->ParticleSize, Each.Size);
    EXPECT_DOUBLE_EQ(Layer->ExtendRadius, 0.25);
    EXPECT_DOUBLE_EQ(Layer->SpawnNewParticleTime, 0.5);
    EXPECT_DOUBLE_EQ(Layer->NewParticleSpawnRegion.X, Each.Region.X);
    EXPECT_DOUBLE_EQ(Layer->NewParticleSpawnRegion.W, Each.Region.W);
    EXPECT_DOUBLE_EQ(Layer->StartingDirectionVector.y, Each.Direction.y);
    StopLevel();
  }
}

TEST_F(Act2GroundsOutsideTest, TheStairsSoundOnlyWhenTheWayUpIsTaken) {
  EnterAt(82);
  TapOn("Scene82To86");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 86);
  MoveTo(82);
  // With transitions locked, the tap on the exit cannot start a move. The stairs must then stay
  // silent too, so the sound belongs to the move and not to the tap.
  Scenes().LockTransition();
  TapOn("Scene82To83");
  EXPECT_EQ(CountPlays("sfx_misc_staircase_01"), 0u);
  Scenes().UnlockTransition();
  WalkTo("Scene82To83");
  EXPECT_EQ(CountPlays("sfx_misc_staircase_01"), 1u);
  EXPECT_EQ(CurrentSceneNum(), 83);
}

// The door sounds are delayed within the transition: the opening comes between 0.1 and 0.15 s
// after the tap, the squeak between 0.15 and 0.3 s. The steps add up to 0.8 s, by which time room
// 57 is current.
TEST_F(Act2GroundsOutsideTest, TheEntranceLeadsInWithItsDoorSoundsAndTheHallEndsTheOutdoorSounds) {
  StoreInConfig({{"Language", "Italian"}});
  EnterAt(83);
  EXPECT_TRUE(AskedFor(83, "scene83_trailsign_Italian.png"));
  EXPECT_TRUE(AskedFor(83, "scene83_mailbox_sign_Italian.png"));
  EXPECT_TRUE(Has("mailbox_closed"));
  TapOn("Scene83BulletinBoard");
  EXPECT_EQ(Shown(), "INGAMETEXT_792");
  ASSERT_TRUE(AmbiencePlaying());

  TapOn("Scene83To57");
  // Read straight after the tap, while the door's own transition is the one in progress.
  EXPECT_DOUBLE_EQ(Scenes().CurrTransitionTime, Scene83::DoorTransitionTime);
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_door_open_06"), 0u);
  StepSeconds(0.05);
  EXPECT_EQ(CountPlays("sfx_door_open_06"), 1u);
  EXPECT_EQ(CountPlays("sfx_door_squeak_06"), 0u);
  StepSeconds(0.15);
  EXPECT_EQ(CountPlays("sfx_door_squeak_06"), 1u);
  StepSeconds(0.5);
  EXPECT_EQ(CurrentSceneNum(), 57);
  EXPECT_FALSE(AmbiencePlaying());

  StepSeconds(1.0);
  Scenes().GoBackScene();
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), 83);
  EXPECT_TRUE(AmbiencePlaying()) << "the grounds start their sounds again";
  WalkTo("Scene83To84");
  EXPECT_EQ(CurrentSceneNum(), 84);
}

// Until 2_NoteSeen is "yes" the trail gives a remark and changes nothing. Afterwards one tap saves
// the next act and its scene, starts the film, and stops the music and both ambience loops.
TEST_F(Act2GroundsOutsideTest, TheTrailOnlyTalksUntilTheNoteIsReadThenHandsOverToActThree) {
  EnterAt(87, {{"Act", 2}, {"2_NoteSeen", "no"}});
  TapOn("Scene87HikingTrail");
  EXPECT_EQ(Shown(), "INGAMETEXT_799");
  EXPECT_EQ(ReadMainFromDisk("Act"), platform::Variant(2));
  EXPECT_EQ(Interface().CinematicUINode->CurrentCinematic, "none");
  StopLevel();

  EnterAt(87, {{"Act", 2}, {"2_NoteSeen", "yes"}});
  ASSERT_TRUE(AmbiencePlaying());
  TapOn("Scene87HikingTrail");
  // Act and scene are on disk before any of the film has run, which is what allows quitting in the
  // middle of it.
  EXPECT_EQ(ReadMainFromDisk("Act"), platform::Variant(3));
  EXPECT_EQ(ReadMainFromDisk("Scene"), platform::Variant(Scene87::NextActScene));
  EXPECT_EQ(Interface().CinematicUINode->CurrentCinematic, "cinematic_04");
  EXPECT_TRUE(Level().MusicControllerNode->IsMusicStopped());
  EXPECT_FALSE(AmbiencePlaying());

  // Quit during the film: the game goes on at the Act 3 trailhead.
  StepSeconds(0.5);
  StopLevel();
  // No room is named here, so the level has to take it from the saved "Scene".
  StartInGameLevel();
  // Waits out the lock that follows the first load, with a small margin.
  StepSeconds(SceneManager::FirstLoadLockTime + 0.05);
  EXPECT_EQ(CurrentSceneNum(), Scene87::NextActScene);
}

// The alphas tell the states apart: the stone is at 1 only when the cupboard is open and
// 2_Gemstone2 is still "no". Entering the room saves 2_HikingTrailSeen as "yes" in all three
// cases.
TEST_F(Act2GroundsOutsideTest, TheKioskIsMarkedSeenAndShowsItsCupboardByState) {
  struct Case {
    std::map<std::string, platform::Variant> Stored;
    double Closed;
    double Open;
    double Gemstone;
  };
  for (const Case& Each : std::vector<Case>{{{{"2_KioskCupboard", "closed"}}, 1.0, 0.0, 0.0},
                                            {{{"2_KioskCupboard", "open"}, {"2_Gemstone2", "no"}}, 0.0, 1.0, 1.0},
                                            {{{"2_KioskCupboard", "open"}, {"2_Gemstone2", "yes"}}, 0.0, 1.0, 0.0}}) {
    EnterAt(88, Each.Stored);
    EXPECT_DOUBLE_EQ(AlphaOf("closed"), Each.Closed);
    EXPECT_DOUBLE_EQ(AlphaOf("open"), Each.Open);
    EXPECT_DOUBLE_EQ(AlphaOf("open_gemstone"), Each.Gemstone);
    EXPECT_EQ(ReadMainFromDisk("2_HikingTrailSeen"), platform::Variant("yes"));
    StopLevel();
  }
  StoreInConfig({{"ColorBlindMode", true}, {"Language", "Russian"}});
  EnterAt(88);
  EXPECT_TRUE(AskedFor(88, "scene88_open_gemstone_cb.png"));
  EXPECT_TRUE(AskedFor(88, "scene88_map_Russian.png"));
  EXPECT_TRUE(AskedFor(88, "scene88_sign_Russian.png"));
}

// One tap area serves two purposes. On the closed cupboard it opens the doors and saves that at
// once; after the fade the same area leads to room 90.
TEST_F(Act2GroundsOutsideTest, TheKioskCupboardOpensWithAFadeDuringWhichTheRoomCannotBeLeft) {
  EnterAt(88, {{"2_KioskCupboard", "closed"}, {"2_Gemstone2", "no"}});
  TapOn("Scene88To90");
  EXPECT_EQ(CountPlays("sfx_hatch_woodenopen_03"), 1u);
  EXPECT_EQ(ReadMainFromDisk("2_KioskCupboard"), platform::Variant("open"));
  StepSeconds(0.2);
  // Both ways out are tried at 0.2 s, halfway through the fade. At 0.45 s the room must still be
  // 88, so neither request may have been kept for later.
  TapOn("Scene88To90");
  Scenes().GoBackScene();
  StepSeconds(0.25);
  EXPECT_EQ(CurrentSceneNum(), 88) << "locked during the 0.4 s fade";
  EXPECT_FALSE(Has("closed"));
  EXPECT_DOUBLE_EQ(AlphaOf("open"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("open_gemstone"), 1.0);
  WalkTo("Scene88To90");
  EXPECT_EQ(CurrentSceneNum(), 90);
  MoveTo(88);
  WalkTo("Scene88To89");
  EXPECT_EQ(CurrentSceneNum(), 89);
}

// The shift is held by the scene itself: offset bias and global shift take the constants of
// Scene89, and bDidOverrideOffsetOrShift records that they replace the usual values.
TEST_F(Act2GroundsOutsideTest, TheMapBoardSitsFurtherLeftOnTheTouchLayoutAndRemarksOnTheMap) {
  EnterAt(89, {{"2_KioskCupboard", "closed"}});
  BaseGameScene& Board = *Current();
  EXPECT_DOUBLE_EQ(Board.ScreenOffsetXBias, Scene89::MobileOffsetBiasX);
  EXPECT_DOUBLE_EQ(Board.ScreenGlobalShiftX, Scene89::MobileGlobalShiftX);
  EXPECT_TRUE(Board.bDidOverrideOffsetOrShift);
  EXPECT_TRUE(Has("Base"));
  EXPECT_TRUE(AskedFor(89, "scene89.png"));
  EXPECT_FALSE(Has("open"));
  TapOn("Scene89Map");
  EXPECT_EQ(Shown(), "INGAMETEXT_800");
}

}  // namespace
}  // namespace act2grounds_tests

namespace act2grounds_tests {
namespace {

// Each key holds the number 7 where the rooms compare with words such as "open" or "no". No
// comparison matches, so each room has to be built from the branch that is left over, without
// failing.
TEST_F(Act2GroundsTest, EveryRoomIsBuiltFromDamagedProgressValuesAndShowsItsLastBranch) {
  std::map<std::string, platform::Variant> Damaged;
  for (const char* Key : {"2_Gemstone1", "2_Gemstone2", "2_Gemstone3", "2_Gemstone4", "2_Gemstone5", "2_Gemstone6",
                          "2_Furnace", "2_FurnaceHandle", "2_GiftShopDoor", "2_BackroomSeen", "2_VendingMachine",
                          "2_KioskCupboard", "2_HikingTrailSeen", "2_Mailbox", "2_Parcel", "2_String", "2_Dart",
                          "2_NoteSeen"}) {
    Damaged[Key] = 7;
  }
  for (const int Room : {64, 65, 66, 67, 68, 81, 82, 83, 84, 85, 87, 88, 89}) {
    EnterAt(Room, Damaged);
    // Stops the test here, because the following checks would say nothing about a room that was
    // not entered.
    ASSERT_EQ(CurrentSceneNum(), Room);
    EXPECT_EQ(Main("2_BackroomSeen"), platform::Variant(7)) << "a seen key is written only from \"no\"";
    StopLevel();
  }
  EnterAt(85, Damaged);
  EXPECT_TRUE(Has("Base_open")) << "an unknown parcel state is the opened parcel";
  // The value 7 is not "no", so no dart can be taken, and it does not name red as the one already
  // gone. The tap therefore gives the remark for a further dart and leaves the saved value as it
  // is.
  TapOn("dart_button_red");
  EXPECT_EQ(Shown(), "INGAMETEXT_795");
  EXPECT_EQ(Main("2_Dart"), platform::Variant(7));
}

}  // namespace
}  // namespace act2grounds_tests
