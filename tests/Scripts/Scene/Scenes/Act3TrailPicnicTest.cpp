/*
 * Checks the views along the trail, rooms 100 to 104, with the picnic area 102 at the centre. The
 * first tests store a state and compare the pictures in several rooms, since the far rooms must
 * agree on what stands at the construction site. The later ones walk: they follow the exits, take
 * the watering can, and time the tree of room 102, which fades on its own clock beside the room.
 * For that the fixture looks the room up among the loaded ones, as it is no longer the current
 * scene while it leaves.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tests/Scripts/Scene/Scenes/Act3TrailTest.h"

namespace act3trail_tests {
namespace {

class Act3TrailPicnicTest : public Act3TrailTest {
 protected:
  void SetUp() override {
    Act3TrailTest::SetUp();
    AddSounds({"sfx_item_takeequipment_03", "sfx_action_stepoutside1_01", "sfx_action_stepoutside1_02",
               "sfx_action_stepoutside1_03"});
  }
  // The room of that number among those still in the viewport (a room that is leaving).
  BaseGameScene* Loaded(int SceneNum) const {
    for (BaseGameScene* Each : LoadedScenes()) {
      if (Each->SceneNum == SceneNum) return Each;
    }
    return nullptr;
  }
  // Gives -1 when the room or its tree is not there, so a missing tree cannot pass for one that
  // has faded to 0.
  double TreeAlpha() const {
    const BaseGameScene* Picnic = Loaded(102);
    const BaseComponent* Tree = Picnic != nullptr ? Picnic->GetComponentByName("branch") : nullptr;
    return Tree != nullptr ? Tree->GetComponentAlpha() : -1.0;
  }
  // The three variants count as one sound, so it does not matter which of them an exit plays.
  size_t CountPicnicSteps() const {
    return CountPlays("sfx_action_stepoutside1_01") + CountPlays("sfx_action_stepoutside1_02") +
           CountPlays("sfx_action_stepoutside1_03");
  }
};

TEST_F(Act3TrailPicnicTest, TheFarRoomsShowTheConstructionSiteAsItStands) {
  // A picture named in neither list is not checked in that case; the second one, for example, says
  // nothing about the wateringcan.
  struct Case {
    std::map<std::string, platform::Variant> Stored;
    std::vector<std::string> Shown;
    std::vector<std::string> Absent;
  };
  // The open zapper is seen only with the ladder placed, as the second case shows. The battery
  // needs the ladder, the open zapper and a battery not yet taken, and combined counts as taken
  // just like yes.
  const std::vector<Case> Cases = {
      {{}, {"wateringcan"}, {"ladder", "zapperopen", "battery"}},
      {{{"3_Ladder", "yes"}, {"3_Zapper", "open"}}, {}, {"ladder", "zapperopen", "battery"}},
      {{{"3_Ladder", "placed"}}, {"ladder"}, {"zapperopen", "battery"}},
      {{{"3_Ladder", "placed"}, {"3_Zapper", "open"}}, {"ladder", "zapperopen", "battery"}, {}},
      {{{"3_Ladder", "placed"}, {"3_Zapper", "open"}, {"3_Battery", "yes"}}, {"ladder", "zapperopen"}, {"battery"}},
      {{{"3_Ladder", "placed"}, {"3_Zapper", "open"}, {"3_Battery", "combined"}, {"3_WateringCan", "yes"}},
       {"ladder", "zapperopen"},
       {"battery", "wateringcan"}},
  };
  for (const int Room : {100, 101, 102}) {
    for (const Case& Each : Cases) {
      // The plain state comes first and the case is written over it. The third case changes only
      // the ladder, so the zapper stays closed and the battery and the can stay at no.
      std::map<std::string, platform::Variant> Stored = {
          {"3_Ladder", "no"}, {"3_Zapper", "closed"}, {"3_Battery", "no"}, {"3_WateringCan", "no"}};
      for (const auto& [Key, Value] : Each.Stored) Stored[Key] = Value;
      EnterAt(Room, Stored);
      for (const std::string& ID : Each.Shown) EXPECT_TRUE(Has(ID)) << Room << " " << ID;
      for (const std::string& ID : Each.Absent) EXPECT_FALSE(Has(ID)) << Room << " " << ID;
      StopLevel();
    }
  }
}

TEST_F(Act3TrailPicnicTest, TheForkAndThePicnicAreaShowTheToolboxOpenOnceItsLockIsSolved) {
  for (const int Room : {101, 102}) {
    // Exactly one of the two toolbox pictures may exist at a time, so each state is checked for
    // the one shown and the one absent.
    EnterAt(Room, {{"3_Toolbox", "closed"}});
    EXPECT_TRUE(Has("toolbox_closed")) << Room;
    EXPECT_FALSE(Has("toolbox_open")) << Room;
    EXPECT_TRUE(AskedFor(Room, "scene" + std::to_string(Room) + "_toolbox_closed.png"));
    StopLevel();
    EnterAt(Room, {{"3_Toolbox", "open"}});
    EXPECT_TRUE(Has("toolbox_open")) << Room;
    EXPECT_FALSE(Has("toolbox_closed")) << Room;
    StopLevel();
  }
}

TEST_F(Act3TrailPicnicTest, TheTrailLeadsToThePicnicAreaAndTheSideTrail) {
  // Each entry gives the room, then the exit and where it leads. The back arrow must return to the
  // same room, also from 109, which is a plain location here with 101 as its way back.
  const std::vector<std::pair<int, std::pair<std::string, int>>> Ways = {
      {100, {"Scene100To101", 101}}, {101, {"Scene101To102", 102}}, {101, {"Scene101To109", 109}},
      {103, {"Scene103To104", 104}}};
  for (const auto& [From, Way] : Ways) {
    EnterAt(From);
    TapOn(Way.first);
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Way.second) << Way.first;
    Scenes().GoBackScene();
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), From) << "back from " << Way.second;
    StopLevel();
  }
}

TEST_F(Act3TrailPicnicTest, ThePicnicAreaIsSeenOnItsFirstVisitAndTheCarvingOnItsOwn) {
  EnterFrom(101, 102);
  EXPECT_EQ(ReadMainFromDisk("3_PicnicAreaSeen"), platform::Variant("yes"));
  // The picnic area marks only itself; the clue has to wait for its own room 104.
  EXPECT_EQ(ReadMainFromDisk("3_Clue1Seen"), platform::Variant("no"));
  MoveTo(103);
  MoveTo(104);
  EXPECT_EQ(ReadMainFromDisk("3_Clue1Seen"), platform::Variant("yes")) << "without a tap on the carving";
  // Entering has already stored the clue, so the tap adds nothing but the remark.
  TapOn("Scene104Symbol");
  EXPECT_EQ(Shown(), "INGAMETEXT_338");
}

TEST_F(Act3TrailPicnicTest, TheWateringCanIsTakenOnceTheInventoryAcceptsItAndLeavesEveryView) {
  EnterFrom(102, 103);
  // While the inventory is locked the tap must change nothing: the can stays in view and its value
  // stays at no, or it would vanish without being held.
  Inventory().LockInventory();
  TapOn("Scene103WateringCan");
  EXPECT_TRUE(Has("wateringcan"));
  EXPECT_EQ(Main("3_WateringCan"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapOn("Scene103WateringCan");
  EXPECT_FALSE(Has("wateringcan"));
  // The tap area goes together with the picture, so the can cannot be taken twice.
  EXPECT_FALSE(Has("Scene103WateringCan"));
  EXPECT_EQ(ReadMainFromDisk("3_WateringCan"), platform::Variant("yes"));
  EXPECT_EQ(Inventory().GetItemNameAtIndex(0), "item_wateringcan");
  EXPECT_EQ(Shown(), "INGAMETEXT_667");
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_03"), 1u);
  // Starts by entering 103 again, then walks back along the trail; each room must read the stored
  // value and leave the can out.
  for (const int Room : {103, 102, 101, 100}) {
    MoveTo(Room);
    EXPECT_FALSE(Has("wateringcan")) << Room;
  }
}

TEST_F(Act3TrailPicnicTest, TheTreeFadesInWithThePicnicAreaAndOutFasterThanIt) {
  // The level starts in 103, so the picnic area is entered through a change of rooms and its fade
  // can be watched from the start.
  EnterFrom(101, 103);
  Scenes().TransitionScenes(102);
  StepSeconds(0.02);
  EXPECT_LT(TreeAlpha(), 0.1);
  // 0.47 s after the change the tree has to be fully there.
  StepSeconds(0.45);
  EXPECT_DOUBLE_EQ(TreeAlpha(), 1.0);
  StepSeconds(0.3);

  // The exits of room 102 carry Scene101 in their names; this one is tapped in 102 and leads to
  // 105.
  TapOn("Scene101To105");
  EXPECT_EQ(CountPicnicSteps(), 1u);
  // Just past the 0.25 s of the tree, while the slower fade of the room is still under way.
  StepSeconds(0.27);
  EXPECT_DOUBLE_EQ(TreeAlpha(), 0.0) << "gone after 0.25 s";
  // The room must still be loaded, since the next check reads its alpha through the pointer.
  ASSERT_NE(Loaded(102), nullptr);
  EXPECT_GT(Loaded(102)->GetModulate().a, 0.0) << "while the room still fades";
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 105);
}

TEST_F(Act3TrailPicnicTest, TheWayToTheCanAndTheBackArrowAlsoFadeTheTree) {
  EnterFrom(101, 102);
  TapOn("Scene101To103");
  StepSeconds(0.27);
  EXPECT_DOUBLE_EQ(TreeAlpha(), 0.0);
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 103);

  // The room is entered anew, so the tree is back before the second way out is tried.
  MoveTo(102);
  Scenes().GoBackScene();
  StepSeconds(0.27);
  EXPECT_DOUBLE_EQ(TreeAlpha(), 0.0);
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 101);
}

TEST_F(Act3TrailPicnicTest, ARefusedExitLeavesTheTreeStanding) {
  EnterFrom(101, 102);
  // With changes of room locked the tap starts none. The tree's fade and the step sound must hang
  // on the accepted change and not on the tap, or the room would be left without its tree.
  Scenes().LockTransition();
  TapOn("Scene101To103");
  // Longer than the 0.25 s the tree needs, so a fade begun by mistake would show.
  StepSeconds(0.3);
  EXPECT_EQ(CurrentSceneNum(), 102);
  EXPECT_DOUBLE_EQ(AlphaOf("branch"), 1.0);
  EXPECT_EQ(CountPicnicSteps(), 0u);
}

}  // namespace
}  // namespace act3trail_tests
