/*
 * Checks the furnace in room 65 and the back room 68 with its gift shop door, both of which move
 * through stored states one tap or item at a time. A new state is stored as soon as the tap or
 * drop is accepted, while the picture fades in afterwards and the exits are held until it is done.
 * The tests therefore look at the stored value, the alpha of the pictures and the locked hotspots
 * separately, during an opening and after it. Rooms are also entered with given values to check
 * that they are built from them.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "Scripts/Controller/Audio/SoundController.h"
#include "tests/Scripts/Scene/Scenes/Act2GroundsTest.h"

namespace act2grounds_tests {
namespace {

class Act2GroundsFurnaceTest : public Act2GroundsTest {
 protected:
  void SetUp() override {
    Act2GroundsTest::SetUp();
    AddSounds({"sfx_item_takemetal_02", "sfx_hatch_metalopen_03", "sfx_item_takesmall_04", "sfx_door_unlock_04",
               "sfx_door_squeak_04", "ambience_vendingmachine_01"});
  }

  // Past the opening's 0.5 s fade.
  void SettleOpening() { StepSeconds(0.55); }
};

TEST_F(Act2GroundsFurnaceTest, TheHandleIsFittedOnlyWithTheRightItemAndThenTheSocketNoLongerAnswers) {
  EnterAt(65);
  TapOn("Scene65FurnaceButton");
  EXPECT_EQ(Shown(), "It won't open without a handle.");
  TapOn("UseFurnaceHandle");
  EXPECT_EQ(Shown(), "The furnace door has no handle. I can't open it like this.");

  HoldItem("item_knife");
  TapOn("UseFurnaceHandle");
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u) << Shown();
  // A refused item stays selected, so it has to be deselected before the next one is held.
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_knife"));
  Inventory().DeselectItem();

  HoldItem("item_furnacehandle");
  EXPECT_TRUE(DropOn("UseFurnaceHandle"));
  StepSeconds(1.0);
  EXPECT_EQ(ReadMainFromDisk("2_FurnaceHandle"), platform::Variant("placed"));
  // The handle is used up and the knife is left in slot 0, which the drop further down relies on.
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_knife"});
  EXPECT_EQ(CountPlays("sfx_item_takemetal_02"), 1u);
  EXPECT_DOUBLE_EQ(AlphaOf("furnace_handle"), 1.0);
  EXPECT_TRUE(IsLocked("UseFurnaceHandle"));

  // A drop on the socket now changes nothing; a tap there goes through to the furnace, which opens.
  ClearLabel();
  Inventory().SelectItemIndex(0);
  DropOn("UseFurnaceHandle");
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_knife"});
  TapOn("UseFurnaceHandle");
  EXPECT_EQ(CountPlays("sfx_hatch_metalopen_03"), 1u);
}

TEST_F(Act2GroundsFurnaceTest, OpeningTheFurnaceRefusesEverythingUntilItsFadeEndsAndThenTheTopazCanBeTaken) {
  EnterAt(65, {{"2_FurnaceHandle", "placed"}, {"2_Furnace", "closed"}, {"2_Gemstone6", "no"}});
  // The gem is part of the closed furnace already, but invisible and locked, so it cannot be taken
  // before the opening.
  EXPECT_DOUBLE_EQ(AlphaOf("topaz"), 0.0);
  EXPECT_TRUE(IsLocked("Scene65Topaz"));
  TapOn("Scene65FurnaceButton");
  EXPECT_EQ(CountPlays("sfx_hatch_metalopen_03"), 1u);
  // Stored before the fade has run, so the furnace counts as open even if the opening is never
  // seen to its end.
  EXPECT_EQ(ReadMainFromDisk("2_Furnace"), platform::Variant("open"));
  EXPECT_TRUE(Scenes().IsTransitioning());
  EXPECT_TRUE(IsLocked("Scene65FurnaceButton"));

  StepSeconds(0.2);
  // Both the way out and the gem are tried 0.2 s into the 0.5 s fade; neither may work, then or
  // once the hold ends.
  Scenes().GoBackScene();
  TapOn("Scene65Topaz");
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), 65) << "no way out during the opening";
  EXPECT_EQ(Main("2_Gemstone6"), platform::Variant("no"));

  // Ends 0.85 s after the tap, well past the fade. The handle picture has now given way to the
  // open furnace, and its socket is locked.
  SettleOpening();
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_DOUBLE_EQ(AlphaOf("furnace_open"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("furnace_handle"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("topaz"), 1.0);
  EXPECT_TRUE(IsLocked("UseFurnaceHandle"));
  TapOn("Scene65FurnaceButton");
  EXPECT_EQ(Shown(), "INGAMETEXT_779");

  // With the inventory locked the gem must stay in the furnace and stay "no" in the store, so that
  // the tap after unlocking can still take it.
  Inventory().LockInventory();
  TapOn("Scene65Topaz");
  EXPECT_TRUE(Has("topaz"));
  EXPECT_EQ(Main("2_Gemstone6"), platform::Variant("no"));
  Inventory().UnlockInventory();
  TapOn("Scene65Topaz");
  EXPECT_FALSE(Has("topaz"));
  EXPECT_FALSE(Has("Scene65Topaz"));
  EXPECT_EQ(ReadMainFromDisk("2_Gemstone6"), platform::Variant("yes"));
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_gemstone6"});
  EXPECT_EQ(CountPlays("sfx_item_takesmall_04"), 1u);
  EXPECT_EQ(Shown(), "A yellow gemstone, hidden in the furnace. I'll take it.");

  SettleTransition();
  // The exit refused during the opening works again, and leads to 64.
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 64);
}

TEST_F(Act2GroundsFurnaceTest, AnOpeningWhoseFadeNeverEndsHoldsTheExitsNoLongerThanTheRoom) {
  EnterAt(65, {{"2_FurnaceHandle", "placed"}, {"2_Furnace", "closed"}});
  TapOn("Scene65FurnaceButton");
  // Takes the picture whose fade is in question and the room that the way back from 65 leads to.
  ExpectTheHoldToEndWithTheRoomWhenTheFadeNeverEnds("furnace_open", 64);
}

TEST_F(Act2GroundsFurnaceTest, TheFurnaceIsBuiltFromItsSavedState) {
  // With the furnace open and the gem taken, neither the gem nor the handle socket is built at
  // all, unlike in the closed room, where the gem is there at alpha 0.
  EnterAt(65, {{"2_Furnace", "open"}, {"2_Gemstone6", "yes"}, {"2_FurnaceHandle", "placed"}});
  EXPECT_DOUBLE_EQ(AlphaOf("furnace_open"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("furnace_closed"), 0.0);
  EXPECT_FALSE(Has("topaz"));
  EXPECT_FALSE(Has("UseFurnaceHandle"));
  StopLevel();

  // Set before entering, because the room picks the gem's picture as it is built. The item taken
  // differs as well: item_gemstone6_cb instead of item_gemstone6.
  StoreInConfig({{"ColorBlindMode", true}});
  EnterAt(65, {{"2_Furnace", "open"}, {"2_Gemstone6", "no"}});
  EXPECT_TRUE(AskedFor(65, "scene65_topaz_cb.png"));
  EXPECT_FALSE(IsLocked("Scene65Topaz"));
  TapOn("Scene65Topaz");
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_gemstone6_cb"});
  StopLevel();

  EnterAt(65, {{"2_Furnace", "closed"}, {"2_FurnaceHandle", "no"}, {"2_Gemstone6", "no"}});
  EXPECT_DOUBLE_EQ(AlphaOf("furnace_open"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("furnace_handle"), 0.0);
  // Without a handle the socket must accept drops, so its hotspot is not locked.
  EXPECT_FALSE(IsLocked("UseFurnaceHandle"));
}

TEST_F(Act2GroundsFurnaceTest, TheBackRoomIsMarkedSeenShowsTheSodaOnlyOnceBoughtAndHumsUntilLeft) {
  EnterAt(68, {{"2_BackroomSeen", "no"}, {"2_VendingMachine", "no"}});
  EXPECT_EQ(ReadMainFromDisk("2_BackroomSeen"), platform::Variant("yes"));
  EXPECT_FALSE(Has("sodacan"));
  EXPECT_TRUE(AskedFor(68, "scene68_sign_English.png"));
  EXPECT_TRUE(Has("gifthshopdoor_closed"));
  // The loop is looked up under the sound's name with the room number 68 added.
  EXPECT_TRUE(Sounds().CheckIfLoopSoundIsPlaying("ambience_vendingmachine_01_68"));
  TapOn("Scene68To69");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 69);
  EXPECT_FALSE(Sounds().CheckIfLoopSoundIsPlaying("ambience_vendingmachine_01_68"));
  StopLevel();

  EnterAt(68, {{"2_VendingMachine", "yes"}, {"2_GiftShopDoor", "open"}});
  EXPECT_TRUE(Has("sodacan"));
  EXPECT_TRUE(Has("giftshopdoor_open"));
}

TEST_F(Act2GroundsFurnaceTest, TheGiftShopDoorTakesTheKeyThenOpensThenLeadsIn) {
  // The door goes from "closed" to "unlocked" with the key, to "open" with the next tap or drop,
  // and leads to 70 after that.
  EnterAt(68, {{"2_GiftShopDoor", "closed"}});
  TapOn("Scene68To70");
  EXPECT_EQ(Shown(), "The gift shop is locked.");
  HoldItem("item_knife");
  TapOn("Scene68To70");
  EXPECT_EQ(Shown().rfind("BADITEMUSAGE_", 0), 0u);
  EXPECT_EQ(Main("2_GiftShopDoor"), platform::Variant("closed"));
  Inventory().DeselectItem();

  HoldItem("item_giftshopkey");
  TapOn("Scene68To70");
  StepSeconds(1.0);
  EXPECT_EQ(ReadMainFromDisk("2_GiftShopDoor"), platform::Variant("unlocked"));
  // The key is used up, so the knife refused above is in slot 0 for the drops below.
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_knife"});
  EXPECT_EQ(CountPlays("sfx_door_unlock_04"), 1u);
  EXPECT_TRUE(Has("gifthshopdoor_closed")) << "the door still looks closed";

  // Left unlocked and come back: closed, and the next tap, with any item held, opens it.
  MoveTo(64);
  // Entering again builds the room from the stored "unlocked", which must still look closed.
  MoveTo(68);
  EXPECT_TRUE(Has("gifthshopdoor_closed"));
  Inventory().SelectItemIndex(0);
  // The knife was refused while the door was locked; once it is unlocked the item no longer
  // matters and the drop counts as a tap.
  EXPECT_TRUE(DropOn("Scene68To70"));
  EXPECT_EQ(ReadMainFromDisk("2_GiftShopDoor"), platform::Variant("open"));
  EXPECT_EQ(CountPlays("sfx_door_squeak_04"), 1u);
  EXPECT_TRUE(Scenes().IsTransitioning());
  // The other exit is locked as well, so the tap on it below must leave the player in 68.
  EXPECT_TRUE(IsLocked("Scene68To69"));
  EXPECT_DOUBLE_EQ(AlphaOf("giftshopdoor_open"), 0.0);
  EXPECT_FALSE(DropOn("Scene68To70")) << "no drop during the opening";
  TapOn("Scene68To69");
  StepSeconds(0.1);
  EXPECT_EQ(CurrentSceneNum(), 68);

  // Ends 0.6 s after the drop: the open picture is at full alpha and the door hotspot answers
  // again.
  StepSeconds(0.5);
  EXPECT_FALSE(Scenes().IsTransitioning());
  EXPECT_FALSE(Has("gifthshopdoor_closed"));
  EXPECT_DOUBLE_EQ(AlphaOf("giftshopdoor_open"), 1.0);
  EXPECT_FALSE(IsLocked("Scene68To70"));
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_knife"}) << "the item opening the door stays";
  Inventory().SelectItemIndex(0);
  // A drop on the open door walks through it, even with an item selected.
  DropOn("Scene68To70");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 70);
}

}  // namespace
}  // namespace act2grounds_tests
