/*
 * Walks through the outdoor rooms by simulated taps, item drops and back moves, then checks the
 * room reached, the pictures present, the remark shown and the values in the save on disk. Each
 * test enters a room through the base fixture's helpers, sometimes with preset save values, acts,
 * and reads the result back. A move between rooms takes time, so SettleTransition comes before the
 * room number is read. The hose tests share the key 3_Hose, which goes from "no" over "unscrewed"
 * to "yes" and decides what rooms 111, 112 and 113 show.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"
#include "Scripts/Scene/Scenes/RoomScript.h"
#include "tests/Scripts/Scene/Scenes/Act3GroundsTest.h"

namespace act3grounds_tests {
namespace {

using platform::Variant;

class Act3GroundsTrailTest : public Act3GroundsTest {
 protected:
  void SetUp() override {
    Act3GroundsTest::SetUp();
    // The two sounds the hose tests count: one for loosening the hose, one for picking it up.
    AddSounds({"sfx_action_metalscrew_01", "sfx_item_takesmall_07"});
  }
};

TEST_F(Act3GroundsTrailTest, EveryWayOfTheGroundsLeadsWhereItShould) {
  struct Way {
    int From;
    std::string Hotspot;
    int To;
  };
  // The target need not be the number in the hotspot's name: Scene133To136 leads to 138, and from
  // there Scene138To136 leads on to 136.
  const std::vector<Way> Ways = {
      {109, "Scene109To110", 110}, {109, "Scene109To111", 111}, {111, "Scene111To112", 112},
      {111, "Scene111To115", 115}, {112, "Scene112To113", 113}, {112, "Scene112To114", 114},
      {115, "Scene115To116", 116}, {116, "Scene116To117", 117}, {116, "Scene116To137", 137},
      {137, "Scene137To133", 133}, {133, "Scene133To134", 134}, {133, "Scene133To136", 138},
      {134, "Scene134To135", 135}, {138, "Scene138To136", 136}, {117, "Scene117To118", 118},
  };
  for (const Way& Each : Ways) {
    EnterFrom(101, Each.From);
    TapOn(Each.Hotspot);
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Each.To) << Each.Hotspot;
    // The new room has to be in the save as well, not just on the screen, so that a game loaded
    // now would continue there.
    EXPECT_EQ(ReadMainFromDisk("Scene"), Variant(Each.To)) << Each.Hotspot;
    StopLevel();
  }
}

TEST_F(Act3GroundsTrailTest, TheBackArrowFollowsEachRoomsBackScene) {
  // The way back is a fixed property of the room and not simply the next lower number: 110 and 111
  // both go back to 109, and 133 goes back to 137.
  const std::map<int, int> Backs = {{109, 101}, {110, 109}, {111, 109}, {112, 111}, {113, 112},
                                    {114, 112}, {115, 111}, {116, 115}, {117, 116}, {118, 117},
                                    {133, 137}, {134, 133}, {135, 134}, {137, 116}, {138, 133}};
  for (const auto& [Room, Back] : Backs) {
    EnterAt(Room);
    Scenes().GoBackScene();
    SettleTransition();
    EXPECT_EQ(CurrentSceneNum(), Back) << Room;
    StopLevel();
  }
}

TEST_F(Act3GroundsTrailTest, TheSignPicturesFollowTheConfiguredLanguage) {
  // The language is set before the room is entered, because the sign's picture is already expected
  // right after entry.
  PlayInGerman();
  EnterAt(109);
  EXPECT_TRUE(AskedFor(109, "scene109_sign_German.png"));
  TapOn("Scene109To110");
  SettleTransition();
  EXPECT_TRUE(AskedFor(110, "scene110_sign_German.png"));
  // Rules out that the English picture is loaded as well as the German one.
  EXPECT_FALSE(AskedFor(110, "scene110_sign_English.png"));
  TapOn("Scene110Sign");
  EXPECT_EQ(Shown(), "INGAMETEXT_738");
}

TEST_F(Act3GroundsTrailTest, FirstVisitsMarkTheirCluesAndThePumpAsSeenWithoutATap) {
  const std::map<int, std::string> Seen = {{110, "3_Clue2Seen"}, {112, "3_PumpSeen"}, {114, "3_Clue3Seen"}};
  for (const auto& [Room, Key] : Seen) {
    // Room 101 comes first so that the key can be read as "no" before the visit. Without this a
    // key that starts as "yes" would pass unnoticed.
    EnterAt(101);
    EXPECT_EQ(ReadMainFromDisk(Key), Variant("no")) << Key;
    MoveTo(Room);
    EXPECT_EQ(ReadMainFromDisk(Key), Variant("yes")) << Key;
    StopLevel();
  }
  EnterAt(114);
  TapOn("Scene114Symbol");
  EXPECT_EQ(Shown(), "INGAMETEXT_338");
}

TEST_F(Act3GroundsTrailTest, TheTreesSwayAsFlatPicturesWithTheirOwnAmplitude) {
  const std::map<int, double> Amplitudes = {{109, 0.4}, {115, 0.35}};
  for (const auto& [Room, Amplitude] : Amplitudes) {
    EnterAt(Room);
    // The cast gives null both for a missing "tree" and for one of another type. The two ASSERT
    // lines then end the test before the node is read.
    const auto* Tree = dynamic_cast<const SkeletonComponent*>(Current()->GetComponentByName("tree"));
    ASSERT_NE(Tree, nullptr) << Room;
    ASSERT_NE(Tree->SkeletonNode.Get(), nullptr) << Room;
    EXPECT_DOUBLE_EQ(Tree->SkeletonNode->RotationMult, Amplitude) << Room;
    EXPECT_FALSE(Tree->SkeletonNode->bShouldGust) << Room;
    EXPECT_TRUE(Tree->SkeletonNode->bShouldProcess) << "started at once, room " << Room;
    // For room 109 this gives "Scene109/scene109_tree.png". It is searched for inside ImagePath,
    // so the folders in front of it do not matter.
    const std::string File = "Scene" + std::to_string(Room) + "/scene" + std::to_string(Room) + "_tree.png";
    EXPECT_NE(Tree->ImagePath.find(File), std::string::npos) << Tree->ImagePath;
    StopLevel();
  }
}

TEST_F(Act3GroundsTrailTest, TheHangingHoseAnswersNoItemAndAWrongItemWithRemarks) {
  PlayInGerman();
  EnterAt(113);
  EXPECT_TRUE(Has("hose"));
  TapOn("Scene113HangingHose");
  EXPECT_EQ(Shown(), "INGAMETEXT_15");
  ClearLabel();
  // The two touch areas overlap. The centre of this box meets the pump alone, while the centre of
  // the pump's own hotspot, tapped afterwards, lies under the hose and gets the hose's remark.
  Tap(CentreOf(room::Box(0.25, 0.1, 0.3, 0.2)));
  EXPECT_EQ(Shown(), "INGAMETEXT_739") << "the pump above the hose";
  ClearLabel();
  TapOn("Scene113Pump");
  EXPECT_EQ(Shown(), "INGAMETEXT_15") << "the hose, made later, takes the presses in its area";

  HoldItem("item_crowbar");
  // DropOn succeeds even for a wrong item, as the hotspot takes the drop and answers with a
  // remark. The refusal shows in what stays unchanged: selection, save key and hanging hose.
  ASSERT_TRUE(DropOn("Scene113HangingHose"));
  EXPECT_TRUE(ShowsBadItemRemark()) << Shown();
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_crowbar"));
  EXPECT_EQ(ReadMainFromDisk("3_Hose"), Variant("no"));
  EXPECT_TRUE(Has("hose"));
}

// The counterpart of the next test: here 3_HexKey is not preset, so the pliers must survive their
// use on the hose.
TEST_F(Act3GroundsTrailTest, ThePliersFreeTheHoseAndStayWhileTheHexKeyIsStillInTheShed) {
  PlayInGerman();
  EnterAt(113);
  HoldItem("item_pliers");
  ASSERT_TRUE(DropOn("Scene113HangingHose"));
  EXPECT_EQ(ReadMainFromDisk("3_Hose"), Variant("unscrewed"));
  EXPECT_TRUE(Holds("item_pliers"));
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_pliers")) << "still selected";
  // The hanging picture and its hotspot go together. If the hotspot stayed, it would still catch
  // taps meant for the fallen hose.
  EXPECT_FALSE(Has("hose"));
  EXPECT_FALSE(Has("Scene113HangingHose"));
  EXPECT_TRUE(Has("hosefallen"));
  EXPECT_EQ(CountPlays("sfx_action_metalscrew_01"), 1u);

  // No lock: the next tap takes the hose.
  TapOn("Scene113FallenHose");
  EXPECT_EQ(ReadMainFromDisk("3_Hose"), Variant("yes"));
  EXPECT_TRUE(Holds("item_hose"));
  EXPECT_FALSE(Has("hosefallen"));
  EXPECT_FALSE(Has("Scene113FallenHose"));
  EXPECT_EQ(Shown(), "INGAMETEXT_649");
  EXPECT_EQ(CountPlays("sfx_item_takesmall_07"), 1u);
}

TEST_F(Act3GroundsTrailTest, ThePliersAreUsedUpOnTheHoseOnceTheHexKeyIsTaken) {
  // The preset key is the one difference from the test before. With it the same drop also removes
  // the pliers, and the selection ends up empty.
  EnterAt(113, {{"3_HexKey", "yes"}});
  HoldItem("item_pliers");
  ASSERT_TRUE(DropOn("Scene113HangingHose"));
  EXPECT_EQ(ReadMainFromDisk("3_Hose"), Variant("unscrewed"));
  EXPECT_FALSE(Holds("item_pliers"));
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::nullopt);
}

TEST_F(Act3GroundsTrailTest, TheHoseLeftOnTheGroundIsShownSoByEveryRoomThatSeesThePump) {
  // Starts in the middle of the sequence, with the hose loosened but not yet taken, and carries
  // that state through 113, 112 and 111 without a restart.
  EnterFrom(112, 113, {{"3_Hose", "unscrewed"}});
  EXPECT_TRUE(Has("hosefallen"));
  EXPECT_TRUE(Has("Scene113FallenHose"));
  EXPECT_FALSE(Has("Scene113HangingHose"));
  MoveTo(112);
  EXPECT_TRUE(Has("hosefallen"));
  EXPECT_FALSE(Has("hose"));
  MoveTo(111);
  EXPECT_FALSE(Has("hose"));
  StopLevel();

  struct Case {
    Variant Hose;
    bool bHangingIn111;
    std::string In112;
  };
  // Just "no" leaves the hose hanging. "yes", "placed" and the number 4, which has the wrong type
  // for this key, all have to show neither a hanging nor a fallen hose.
  const std::vector<Case> Cases = {{Variant("no"), true, "hose"},
                                   {Variant("yes"), false, ""},
                                   {Variant("placed"), false, ""},
                                   {Variant(4), false, ""}};
  for (const Case& Each : Cases) {
    EnterAt(111, {{"3_Hose", Each.Hose}});
    EXPECT_EQ(Has("hose"), Each.bHangingIn111);
    MoveTo(112);
    EXPECT_EQ(Has("hose"), Each.In112 == "hose");
    EXPECT_FALSE(Has("hosefallen"));
    MoveTo(113);
    EXPECT_FALSE(Has("hosefallen"));
    // Room 113 is held to the same expectation as 112: its hanging hotspot exists exactly when 112
    // shows "hose".
    EXPECT_EQ(Has("Scene113HangingHose"), Each.In112 == "hose");
    StopLevel();
  }
}

TEST_F(Act3GroundsTrailTest, ABusyInventoryLeavesTheHoseOnTheGroundForTheNextTap) {
  EnterAt(113, {{"3_Hose", "unscrewed"}});
  // Set by hand to stand for an inventory in the middle of an animation. A tap now must change
  // neither key nor picture and play no sound, or the hose could vanish without being received.
  Inventory().bIsAnimatingItems = true;
  TapOn("Scene113FallenHose");
  EXPECT_EQ(ReadMainFromDisk("3_Hose"), Variant("unscrewed"));
  EXPECT_TRUE(Has("hosefallen"));
  EXPECT_EQ(CountPlays("sfx_item_takesmall_07"), 0u);
  Inventory().bIsAnimatingItems = false;
  TapOn("Scene113FallenHose");
  EXPECT_EQ(ReadMainFromDisk("3_Hose"), Variant("yes"));
  EXPECT_TRUE(Holds("item_hose"));
}

}  // namespace
}  // namespace act3grounds_tests
