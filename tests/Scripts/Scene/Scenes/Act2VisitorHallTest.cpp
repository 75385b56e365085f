/*
 * Walks through the hall 57, the hallway 61, the pyrite case 62, the office door 63 and the office
 * 92, and checks pictures, exits, sounds and objective changes. What a room does on entry depends
 * on the stored keys and often on the room the player came from, so tests pick the starting room
 * with care and use EnterFrom or MoveTo to set it. Timed effects are checked by stepping to just
 * before and just after the expected moment. Where a test stops the level and enters again, the
 * earlier save carries over, so keys that matter are stored anew.
 */
#include <gtest/gtest.h>

#include "Scripts/Controller/Audio/SoundController.h"
#include "tests/Scripts/Scene/Scenes/Act2VisitorTest.h"

namespace act2visitor_tests {
namespace {

class Act2VisitorHallTest : public Act2VisitorTest {
 protected:
  void SetUp() override {
    Act2VisitorTest::SetUp();
    AddSounds({"sfx_door_close_03", "sfx_door_unlock_05", "sfx_door_squeak_01", "sfx_item_takesmall_02",
               "ambience_birds_03", "ambience_forest_01"});
    // The grounds play their bird and forest loops, as the outdoor base does.
    RegisterLocation(83, 0, [](scene_tests::FixtureLocation& Grounds) {
      Grounds.PlayAmbientSound("ambience_birds_03", 0.035);
      Grounds.PlayAmbientSound("ambience_forest_01", 0.3);
    });
  }

  // True only while both loops play, so a test that expects true covers the two of them at once.
  bool AmbiencePlaying() const {
    return Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_birds_03") &&
           Sounds().CheckIfAmbientLoopSoundIsPlaying("ambience_forest_01");
  }
};

TEST_F(Act2VisitorHallTest, SteppingInFromTheGroundsEndsTheOutdoorSoundsAndTheFirstVisitFlashesTheObjective) {
  EnterAt(83, {{"Act", 2}});
  ASSERT_TRUE(AmbiencePlaying());
  MoveTo(57);
  ASSERT_NE(CurrentAs<Scene57>(), nullptr);
  EXPECT_FALSE(AmbiencePlaying()) << "faded out over 0.5 s";
  EXPECT_EQ(ReadMainFromDisk("2_InsideSeen"), platform::Variant("yes"));
  // 0.6 s is early enough to catch the flash while it is still bright.
  StepSeconds(0.6);
  EXPECT_GT(ObjectiveFlashAlpha(), 0.5) << "the objective icon flashes on the first visit";

  // Back out to the grounds (their loops start again) and in once more: no second flash.
  StepSeconds(3.0);
  MoveTo(83);
  MoveTo(57);
  StepSeconds(0.6);
  EXPECT_DOUBLE_EQ(ObjectiveFlashAlpha(), 0.0);
}

TEST_F(Act2VisitorHallTest, ComingBackFromInsideLeavesTheAmbienceAlone) {
  EnterAt(83);
  // The way through 61 makes the hallway, not the grounds, the room before 57. The hall stops the
  // loops only for a player who comes from the grounds, so here they go on.
  MoveTo(61);
  ASSERT_TRUE(AmbiencePlaying()) << "the hallway stops nothing";
  MoveTo(57);
  EXPECT_TRUE(AmbiencePlaying());
}

TEST_F(Act2VisitorHallTest, TheHallShowsTheStateOfFurnaceDisplayCaseDoorAndPyrite) {
  struct Case {
    std::map<std::string, platform::Variant> Stored;
    std::vector<std::string> Shown;
    std::vector<std::string> Absent;
  };
  // An open furnace takes precedence over a placed handle, and the topaz needs both an open
  // furnace and a "no" for 2_Gemstone6. The handle has its own picture only while the furnace is
  // closed.
  const std::vector<Case> Cases = {
      {{}, {"furnace_closed", "displaycase_closed", "office_closed", "pyrite", "visitorsign", "light1"},
       {"furnace_open", "topaz", "displaycase_open"}},
      {{{"2_FurnaceHandle", "placed"}}, {"furnace_closedhandle"}, {"furnace_closed"}},
      {{{"2_Furnace", "open"}, {"2_FurnaceHandle", "placed"}}, {"furnace_open", "topaz"}, {"furnace_closedhandle"}},
      {{{"2_Furnace", "open"}, {"2_Gemstone6", "yes"}}, {"furnace_open"}, {"topaz"}},
      {{{"2_DisplayCase", "open"}, {"2_OfficeDoor", "open"}, {"2_Gemstone3", "yes"}},
       {"displaycase_open"},
       {"displaycase_closed", "office_closed", "pyrite"}},
      // A damaged save matches none of the values: no pyrite, the last branch elsewhere.
      {{{"2_Gemstone3", 7}, {"2_Furnace", platform::Variant()}}, {"furnace_open"}, {"pyrite", "furnace_closed"}},
  };
  for (const Case& Each : Cases) {
    // Each case starts from the untouched hall; the save of the one before stays on disk.
    std::map<std::string, platform::Variant> Stored = {
        {"2_Furnace", "closed"},     {"2_FurnaceHandle", "no"}, {"2_Gemstone6", "no"},
        {"2_DisplayCase", "closed"}, {"2_OfficeDoor", "closed"}, {"2_Gemstone3", "no"}};
    // The case's own values replace the defaults; the second case, for instance, ends up with a
    // closed furnace and a placed handle.
    for (const auto& [Key, Value] : Each.Stored) Stored[Key] = Value;
    EnterFrom(58, 57, Stored);
    for (const std::string& ID : Each.Shown) EXPECT_TRUE(Has(ID)) << ID;
    for (const std::string& ID : Each.Absent) EXPECT_FALSE(Has(ID)) << ID;
    // The level has to end here because the next case starts it again with other values.
    StopLevel();
  }
}

TEST_F(Act2VisitorHallTest, TheHallLeadsToTheDeskAndTheHallway) {
  EnterFrom(58, 57);
  TapOn("Scene57To61");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 61);
  MoveTo(57);
  TapOn("Scene57To58");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 58);
}

TEST_F(Act2VisitorHallTest, BackOutsideTakesLongerAndTheDoorClosesBehind) {
  EnterFrom(58, 57);
  // The hall was entered from 58, yet the back arrow leads out to 83: its destination is fixed and
  // not the room visited before.
  Scenes().GoBackScene();
  EXPECT_DOUBLE_EQ(Scenes().CurrTransitionTime, Scene57::BackTransitionTime);
  // The door sound is due at 0.2 s. It is still missing at 0.15 s and has played by 0.25 s.
  StepSeconds(0.15);
  EXPECT_EQ(CountPlays("sfx_door_close_03"), 0u);
  StepSeconds(0.1);
  EXPECT_EQ(CountPlays("sfx_door_close_03"), 1u) << "0.2 s after the tap, while the hall fades";
  // Brings the total to 0.95 s, by which time the longer transition must be over and the hall
  // unloaded.
  StepSeconds(0.7);
  EXPECT_EQ(CurrentSceneNum(), 83);
  EXPECT_EQ(LoadedScenes().size(), 1u);
}

TEST_F(Act2VisitorHallTest, TheBackArrowDoesNothingWhileATransitionRuns) {
  EnterFrom(58, 57);
  TapOn("Scene57To61");
  Scenes().GoBackScene();
  // Twice the 0.2 s delay of the door sound, so a back tap that had been accepted would have been
  // heard by now.
  StepSeconds(0.4);
  EXPECT_EQ(CountPlays("sfx_door_close_03"), 0u);
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 61);
}

TEST_F(Act2VisitorHallTest, TheHallwayShowsTheDoorSignOnlyOutsideEnglish) {
  EnterAt(61);
  EXPECT_TRUE(Has("office_closed"));
  EXPECT_FALSE(Has("sign_door"));
  EXPECT_TRUE(Has("furnace_closed"));
  EXPECT_TRUE(Has("light4"));
  StopLevel();

  // The language is changed while no level runs, so the room entered next is built with it.
  StoreInConfig({{"Language", "German"}});
  EnterAt(61, {{"2_FurnaceHandle", "placed"}});
  EXPECT_TRUE(Has("sign_door"));
  EXPECT_TRUE(AskedFor(61, "scene61_sign_German.png"));
  EXPECT_TRUE(Has("furnace_handleplaced"));
  StopLevel();

  // German is still stored, so the sign is missing because of the open door and not because of the
  // language.
  EnterAt(61, {{"2_OfficeDoor", "open"}});
  EXPECT_TRUE(Has("office_open"));
  EXPECT_FALSE(Has("sign_door"));
}

TEST_F(Act2VisitorHallTest, TheHallwayLeadsOnToTheCaseTheDoorAndTheGiftShop) {
  for (const auto& [Exit, Dest] : std::vector<std::pair<std::string, int>>{
           {"Scene61To62", 62}, {"Scene61To63", 63}, {"Scene61To64", 64}}) {
    EnterAt(61);
    TapOn(Exit);
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Dest) << Exit;
    StopLevel();
  }
}

TEST_F(Act2VisitorHallTest, ThePyriteIsTakenOnlyWhenTheInventoryAcceptsIt) {
  EnterAt(62);
  ASSERT_TRUE(Has("Scene62Pyrite"));
  EXPECT_TRUE(AskedFor(62, "scene62_storyelement_English.png"));
  EXPECT_TRUE(Has("storyelement_English"));

  // A locked inventory refuses the item, and the room must then change nothing: the picture, the
  // key and the sound all stay as they were.
  Inventory().LockInventory();
  TapOn("Scene62Pyrite");
  EXPECT_TRUE(Has("pyrite"));
  EXPECT_EQ(Main("2_Gemstone3"), platform::Variant("no"));
  EXPECT_EQ(CountPlays("sfx_item_takesmall_02"), 0u);

  Inventory().UnlockInventory();
  // The position is kept because the component is gone after the tap, while the later tap has to
  // hit the same spot.
  const platform::Vec2 Pyrite = CentreOfComponent("Scene62Pyrite");
  Tap(Pyrite);
  EXPECT_FALSE(Has("pyrite"));
  EXPECT_FALSE(Has("Scene62Pyrite"));
  EXPECT_EQ(ReadMainFromDisk("2_Gemstone3"), platform::Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_gemstone3");
  EXPECT_EQ(CountPlays("sfx_item_takesmall_02"), 1u);
  EXPECT_FALSE(Shown().empty());

  // Taking the pyrite showed a remark of its own, so some time passes before the empty spot is
  // tapped and the next remark is read.
  StepSeconds(4.0);
  Tap(Pyrite);
  EXPECT_EQ(Shown(), "INGAMETEXT_778") << "the case's remark once the pyrite is gone";
  EXPECT_EQ(CountPlays("sfx_item_takesmall_02"), 1u);
}

TEST_F(Act2VisitorHallTest, ColourBlindPlayersSeeAndTakeTheMarkedPyrite) {
  StoreInConfig({{"ColorBlindMode", true}, {"Language", "French"}});
  EnterAt(62);
  EXPECT_TRUE(AskedFor(62, "scene62_pyrite_cb.png"));
  EXPECT_TRUE(AskedFor(62, "scene62_storyelement_French.png"));
  // The component keeps its English ID in every language; only the picture file it loads changes.
  EXPECT_TRUE(Has("storyelement_English"));
  TapOn("Scene62Pyrite");
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_gemstone3_cb");
  EXPECT_EQ(Shown(), "INGAMETEXT_670") << "other languages read the key";
  StopLevel();

  // The pyrite was taken above and that is in the save, so the key goes back to "no" to make the
  // picture appear again.
  EnterAt(61, {{"2_Gemstone3", "no"}});
  EXPECT_TRUE(AskedFor(61, "scene61_pyrite_cb.png"));
  StopLevel();
  EnterFrom(58, 57, {{"2_Gemstone3", "no"}});
  EXPECT_TRUE(AskedFor(57, "scene57_pyrite_cb.png"));
  EXPECT_TRUE(AskedFor(57, "scene57_visitorsign_French.png"));
}

TEST_F(Act2VisitorHallTest, TheClosedOfficeDoorLeadsToItsLockOrGivesTheLockedRemark) {
  EnterAt(63);
  EXPECT_TRUE(Has("office_closed"));
  EXPECT_FALSE(Has("office_sign")) << "the English sign is in the base picture";
  // While the door is closed this target only gives a remark; the same target leads into the
  // office once the door is open.
  TapOn("Scene63To78");
  EXPECT_FALSE(Shown().empty()) << "the locked remark";
  EXPECT_EQ(CurrentSceneNum(), 63);
  TapOn("Scene63To21");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 21);

  // Back from the lock, still closed: no door sound.
  MoveTo(63);
  StepSeconds(0.3);
  EXPECT_EQ(CountPlays("sfx_door_unlock_05"), 0u);
  EXPECT_EQ(CountPlays("sfx_door_squeak_01"), 0u);
}

TEST_F(Act2VisitorHallTest, TheDoorOpenedAtTheLockSoundsOnceAndLeadsIntoTheOffice) {
  EnterAt(21, {{"2_OfficeDoor", "open"}});
  // MoveTo would wait for the end of the transition and miss the gap between the two door sounds,
  // so the change of room is started directly.
  Scenes().TransitionScenes(63);
  StepFrames(1);
  EXPECT_EQ(CountPlays("sfx_door_unlock_05"), 1u);
  EXPECT_EQ(CountPlays("sfx_door_squeak_01"), 0u);
  StepSeconds(0.2);
  EXPECT_EQ(CountPlays("sfx_door_squeak_01"), 1u) << "0.15 s later, during the fade-in";
  SettleTransition();
  EXPECT_TRUE(Has("office_open"));
  // With the door open the way to the lock is gone, which leaves the door itself as the target.
  EXPECT_FALSE(Has("Scene63To21"));
  TapOn("Scene63To78");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 92);

  // Coming from the office plays no door sound.
  MoveTo(63);
  StepSeconds(0.3);
  // The count is still the one from the first arrival, so the return from 92 has added nothing.
  EXPECT_EQ(CountPlays("sfx_door_unlock_05"), 1u);
}

TEST_F(Act2VisitorHallTest, TheOfficeChangesTheObjectiveOnceAfterTheNoteWasRead) {
  // The objective changes only if the player comes from 93 and has read the note. This entry meets
  // the first condition, the next one from 63 meets the second, and the return from 93 further
  // down meets both.
  EnterFrom(93, 92, {{"Act", 2}});
  EXPECT_EQ(Main("2_JustLeftNoteInOffice"), platform::Variant("no")) << "the note is not read yet";

  StopLevel();
  EnterFrom(63, 92, {{"Act", 2}, {"2_NoteSeen", "yes"}});
  EXPECT_EQ(Main("2_JustLeftNoteInOffice"), platform::Variant("no")) << "only on the way back from the desk";
  TapOn("Scene92To93");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 93);
  MoveTo(92);
  EXPECT_EQ(ReadMainFromDisk("2_JustLeftNoteInOffice"), platform::Variant("yes"));
  StepSeconds(0.6);
  EXPECT_GT(ObjectiveFlashAlpha(), 0.5);

  // The first flash must be over before the second return, or its remaining alpha would look like
  // a new flash.
  StepSeconds(3.0);
  MoveTo(93);
  MoveTo(92);
  StepSeconds(0.6);
  EXPECT_DOUBLE_EQ(ObjectiveFlashAlpha(), 0.0) << "a second time changes nothing";
  TapOn("Scene92Shelf");
  EXPECT_EQ(Shown(), "INGAMETEXT_106");
}

}  // namespace
}  // namespace act2visitor_tests
