/*
 * Plays the washbasin room 123 through taps, held items and stepped time, and checks its pictures,
 * sounds, remarks and stored values. Each test seeds the save through EnterAt: 3_PipePuzzle
 * decides whether a turn of the handles brings water, 3_WateringCan and 3_Hose decide what stands
 * in the basin. A turn lasts 3.2 s and refuses further taps on the way, so the steps between the
 * checks add up from the tap that began it. Values are read back from disk right after an action,
 * which shows that the room saves at once and not on leaving.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/Scripts/Scene/Scenes/Act3IndoorTest.h"

namespace act3indoor_tests {
namespace {

class Act3IndoorWashbasinTest : public Act3IndoorTest {
 protected:
  void SetUp() override {
    Act3IndoorTest::SetUp();
    AddSounds({"sfx_misc_squeakyhandle_01", "sfx_misc_squeakyhandle_02", "sfx_misc_squeakyhandle_03",
               "sfx_misc_squeakyhandle_04", "sfx_misc_waterpour_01", "sfx_misc_waterpour_02", "sfx_item_metal_03",
               "sfx_item_metal_06", "sfx_action_screw_16"});
  }
  // Adds up all four variants, so the checks hold whichever of them a turn picks.
  size_t Squeaks() const {
    size_t Count = 0;
    for (const char* Name : {"sfx_misc_squeakyhandle_01", "sfx_misc_squeakyhandle_02", "sfx_misc_squeakyhandle_03",
                             "sfx_misc_squeakyhandle_04"}) {
      Count += CountPlays(Name);
    }
    return Count;
  }
  // Reads the flag of the room itself, so room 123 must be the current scene when this is called.
  bool HandlesLocked() const { return CurrentAs<Scene123>()->bLockSceneHandles; }
};

TEST_F(Act3IndoorWashbasinTest, BeforeThePipesRunTheHandlesTurnDryWithOneRemarkPerVisit) {
  EnterAt(123, {{"3_PipePuzzle", "unsolved"}});
  TapOn("Scene123Handle1");
  EXPECT_TRUE(IsPlaying("Dial1Sprite"));
  EXPECT_TRUE(IsPlaying("Dial2MirrorSprite")) << "both handles and their reflections move";
  // Stops just short of the remark at 2.25 s: the label must still be empty, while the four
  // squeaks of the opening have already been started.
  StepSeconds(2.2);
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(Squeaks(), 4u);
  // Lands 2.2 s into the first turn. Were it accepted, the handles would not be free at 3.25 s.
  TapOn("Scene123Handle2");
  StepSeconds(0.1);
  EXPECT_EQ(Shown(), "INGAMETEXT_743") << "2.25 s after the tap";
  // The turn is now 3.1 s old and still locked; the next step takes it to 3.25 s, just past its
  // end.
  StepSeconds(0.8);
  EXPECT_TRUE(HandlesLocked());
  StepSeconds(0.15);
  EXPECT_FALSE(HandlesLocked()) << "3.2 s per turn";
  EXPECT_EQ(FrameOf("Dial1Sprite"), 0) << "back to rest";
  EXPECT_FALSE(IsPlaying("WaterStream"));
  StepSeconds(0.5);
  EXPECT_EQ(Squeaks(), 8u) << "opening and closing once; the second tap was refused";

  // The first remark is cleared away, so the empty label below can only mean that the second turn
  // brought none. The 3 s that follow are well past the 2.25 s at which the first turn spoke.
  StepSeconds(4.0);
  ClearLabel();
  TapOn("Scene123Handle1");
  StepSeconds(3.0);
  EXPECT_EQ(Shown(), "") << "once per visit";
}

TEST_F(Act3IndoorWashbasinTest, AfterThePipesRunTheWaterFlowsIntoTheEmptyBasin) {
  EnterAt(123, {{"3_PipePuzzle", "solved"}});
  // At rest the stream already has its alpha of 0.95, so whether water flows is told by IsPlaying
  // and not by alpha. The reflection is the other way round and starts transparent.
  EXPECT_DOUBLE_EQ(AlphaOf("mirrorstream"), 0.0);
  EXPECT_NEAR(AlphaOf("WaterStream"), 0.95, 1e-9);
  TapOn("Scene123Handle1");
  // Nothing flows at 0.35 s and everything at 0.45 s, so the water starts between the two, with
  // its sound.
  StepSeconds(0.35);
  EXPECT_FALSE(IsPlaying("WaterStream"));
  EXPECT_EQ(CountPlays("sfx_misc_waterpour_01"), 0u);
  StepSeconds(0.1);
  EXPECT_TRUE(IsPlaying("WaterStream"));
  EXPECT_EQ(CountPlays("sfx_misc_waterpour_01"), 1u);
  EXPECT_FALSE(IsPlaying("WaterSplash"));
  // Now 0.95 s after the tap: the splash follows the stream, and the reflection has reached its
  // full 0.65.
  StepSeconds(0.5);
  EXPECT_TRUE(IsPlaying("WaterSplash"));
  EXPECT_NEAR(AlphaOf("mirrorstream"), 0.65, 1e-9);
  // 0.35 + 0.1 + 0.5 + 2.6 makes 3.55 s, past the end of the reflection. With running pipes the
  // dry remark must not come either.
  StepSeconds(2.6);
  EXPECT_DOUBLE_EQ(AlphaOf("mirrorstream"), 0.0) << "gone at 3.43 s";
  EXPECT_EQ(Shown(), "");
  StepSeconds(0.1);
  TapOn("Scene123Handle2");
  EXPECT_TRUE(HandlesLocked()) << "a new turn 3.2 s after the last";
}

TEST_F(Act3IndoorWashbasinTest, TheCanAndTheHoseGoDownInEitherOrderWithTheSamePictures) {
  const std::vector<std::string> CanWithHose = {"wateringcan", "wateringcan_mirror", "wateringcanhose_mirror",
                                                "wateringcanhose"};
  for (const bool bCanFirst : {true, false}) {
    // Starting with no items lets the count of 0 below show that both were used up.
    EnterAt(123, {{"3_WateringCan", "yes"}, {"3_Hose", "yes"}, {"NumberOfItems", 0}});
    const std::vector<std::string> Order =
        bCanFirst ? std::vector<std::string>{"item_wateringcan", "item_hose"}
                  : std::vector<std::string>{"item_hose", "item_wateringcan"};
    HoldItem(Order[0]);
    TapOn("Scene123Sink1");
    // With only one item down, just that one may be seen; the joined picture needs both.
    EXPECT_EQ(Has("wateringcan"), bCanFirst);
    EXPECT_EQ(Has("hose"), !bCanFirst);
    HoldItem(Order[1]);
    TapOn("Scene123Sink2");
    for (const std::string& ID : CanWithHose) EXPECT_TRUE(Has(ID)) << ID;
    // The lone hose and its reflection must give way to the joined pictures, or the hose would be
    // drawn twice.
    EXPECT_FALSE(Has("hose"));
    EXPECT_FALSE(Has("hosemirror"));
    EXPECT_EQ(ReadMainFromDisk("3_WateringCan"), platform::Variant("placed"));
    EXPECT_EQ(ReadMainFromDisk("3_Hose"), platform::Variant("placed"));
    EXPECT_EQ(Inventory().NumberOfItems, 0);
    // Leaving and coming back builds the pictures from the stored values instead of from the taps,
    // and the same four must result.
    MoveTo(122);
    EXPECT_TRUE(Has("wateringcanhose"));
    MoveTo(123);
    for (const std::string& ID : CanWithHose) EXPECT_TRUE(Has(ID)) << ID;
    StopLevel();
  }
}

TEST_F(Act3IndoorWashbasinTest, TheBasinRemarksAndIgnoresOtherItemsAndTheHoseWhileTheHandlesTurn) {
  EnterAt(123, {{"3_WateringCan", "placed"}});
  TapOn("Scene123Sink1");
  EXPECT_EQ(Shown(), "INGAMETEXT_745");
  ClearLabel();
  HoldItem("item_knife");
  TapOn("Scene123Sink1");
  EXPECT_EQ(Shown(), "") << "no remark for other items";
  // The knife leaves the inventory, so the hose is the item in use from here on.
  Inventory().RemoveSelectedItem();
  StepSeconds(1.0);

  HoldItem("item_hose");
  // The turn starts with the hose still selected; the tap on the basin right after it falls into
  // the turn and must leave the hose in hand.
  TapOn("Scene123Handle1");
  TapOn("Scene123Sink1");
  EXPECT_TRUE(Holds("item_hose")) << "refused while the handles turn";
  // 3.3 s outlasts the turn of 3.2 s, so the very tap refused before is now accepted.
  StepSeconds(3.3);
  TapOn("Scene123Sink1");
  EXPECT_FALSE(Holds("item_hose"));
  EXPECT_TRUE(Has("wateringcanhose"));
  // One sound for two taps: the refused one stayed silent.
  EXPECT_EQ(CountPlays("sfx_action_screw_16"), 1u);
  StepSeconds(1.0);
  TapOn("Scene123Sink1");
  EXPECT_EQ(Shown(), "INGAMETEXT_744");
}

TEST_F(Act3IndoorWashbasinTest, ATurnFillsTheCanWhichIsThenTaken) {
  EnterAt(123, {{"3_PipePuzzle", "solved"}, {"3_WateringCan", "placed"}, {"3_Hose", "placed"}});
  TapOn("Scene123Handle1");
  // Stored before the water is seen to rise, so a game left in the middle of the filling comes
  // back with a full can.
  EXPECT_EQ(ReadMainFromDisk("3_WateringCan"), platform::Variant("filled")) << "at once";
  EXPECT_DOUBLE_EQ(AlphaOf("water"), 0.0);
  TapOn("Scene123Sink1");
  EXPECT_FALSE(Holds("item_wateringcanfull")) << "the basin waits for the filling";
  Scenes().GoBackScene();
  StepSeconds(1.0);
  EXPECT_EQ(CurrentSceneNum(), 123) << "no way out while the can fills";
  EXPECT_EQ(CountPlays("sfx_misc_waterpour_02"), 1u);
  EXPECT_FALSE(IsPlaying("WaterStream")) << "no stream while filling";
  // 1.9 s after the tap the water stands at full alpha.
  StepSeconds(0.9);
  EXPECT_NEAR(AlphaOf("water"), 1.0, 1e-9);

  // 3.4 s after the tap the turn itself is over too, so what stops the next one is the full can
  // and not the handle lock.
  StepSeconds(1.5);
  TapOn("Scene123Handle2");
  EXPECT_EQ(Shown(), "INGAMETEXT_742");
  EXPECT_FALSE(HandlesLocked()) << "nothing moves with the can full";

  // A locked inventory cannot take the can, so the can and its water must stay where they are, or
  // the item would be lost.
  Inventory().LockInventory();
  TapOn("Scene123Sink2");
  EXPECT_EQ(CountPlays("sfx_item_metal_06"), 1u) << "only the clank";
  EXPECT_TRUE(Has("water"));
  Inventory().UnlockInventory();
  TapOn("Scene123Sink2");
  EXPECT_TRUE(Holds("item_wateringcanfull"));
  // The full can is stored as yes_2, apart from the yes of the empty one.
  EXPECT_EQ(ReadMainFromDisk("3_WateringCan"), platform::Variant("yes_2"));
  for (const char* ID : {"water", "wateringcan", "wateringcan_mirror", "wateringcanhose_mirror", "wateringcanhose"}) {
    EXPECT_FALSE(Has(ID)) << ID;
  }
  // With the can gone the hose is shown alone again, and the visit to 122 checks that this also
  // holds when the room is built anew.
  EXPECT_TRUE(Has("hose"));
  EXPECT_TRUE(Has("hosemirror"));
  MoveTo(122);
  MoveTo(123);
  EXPECT_TRUE(Has("hose"));
  EXPECT_FALSE(Has("wateringcan"));
}

TEST_F(Act3IndoorWashbasinTest, ACanLeftFillingIsFullOnReturnAndTheHoseAloneBringsNoWater) {
  // Entered with the can already filled: the water is there without a turn.
  EnterAt(123, {{"3_PipePuzzle", "solved"}, {"3_WateringCan", "filled"}, {"3_Hose", "placed"}});
  EXPECT_TRUE(Has("water"));
  EXPECT_TRUE(Has("wateringcanhose"));
  StopLevel();

  EnterAt(123, {{"3_PipePuzzle", "solved"}, {"3_WateringCan", "yes"}, {"3_Hose", "placed"}});
  TapOn("Scene123Handle1");
  EXPECT_TRUE(HandlesLocked());
  // With the pipes running, an empty basin would have its stream from 0.45 s at the latest, so
  // silence after 1 s shows that the placed hose alone stops it.
  StepSeconds(1.0);
  EXPECT_FALSE(IsPlaying("WaterStream"));
  EXPECT_EQ(CountPlays("sfx_misc_waterpour_01"), 0u);
}

}  // namespace
}  // namespace act3indoor_tests
