/*
 * Runs the storm drain, scene 86, inside the real level: a test enters it from the grounds with
 * chosen progress values and items, uses a slot on the drain, then reads components, label, held
 * items, sound counts and saved progress. Two progress values decide what is seen:
 * 2_StormDrainFlashlight chooses the dark or the lit drain, and 2_GiftShopKey goes from "stuck"
 * (at the bottom) through "no" (at the top) to "yes" (taken). Names in small letters such as
 * key_bottom are pictures, while KeyBottom and KeyTop are the hotspots for taps. Fades and the
 * grapple advance with StepSeconds, so the checks between steps depend on the time summed so far.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "tests/Scripts/Scene/Scenes/Act2ShopTest.h"

namespace act2shop_tests {
namespace {

using platform::Variant;

class Act2ShopDrainTest : public Act2ShopTest {
 protected:
  void SetUp() override {
    Act2ShopTest::SetUp();
    // The tests count these by name: the flashlight's click, the start of the grapple, the key
    // during the grapple, and the key being taken at the top.
    AddSounds({"sfx_puzzle_button_21", "sfx_action_grapple_01", "sfx_item_takekeys_03", "sfx_item_takekeys_01"});
  }

  // The lit drain with the key still at its bottom, entered from the grounds.
  void EnterLitDrain(const std::vector<std::string>& Items) {
    // Items fill the slots in order, so the first one is what UseItemOn(0, ...) selects.
    EnterFrom(82, 86, WithItems({{"2_StormDrainFlashlight", "yes"}, {"2_GiftShopKey", "stuck"}}, Items));
  }
  // Dereferences the cast without a check, so it may be called only while scene 86 is the current
  // scene.
  Scene86& Drain() const { return *CurrentAs<Scene86>(); }
};

TEST_F(Act2ShopDrainTest, TheFirstVisitIsDarkAndEveryThingButTheFlashlightMeetsTheDarkness) {
  // A dart on a string is the one kind of item that would fetch the key from a lit drain, so its
  // refusal here shows that darkness is tested before the item.
  EnterFrom(82, 86, WithItems({}, {"item_dart_string_red"}));
  ASSERT_NE(CurrentAs<Scene86>(), nullptr);
  EXPECT_EQ(ReadMainFromDisk("2_StormDrainSeen"), Variant("yes"));
  EXPECT_TRUE(AskedFor(86, "scene86.png"));
  EXPECT_TRUE(Has("Base"));
  EXPECT_FALSE(Has("Base_lightson"));
  EXPECT_FALSE(Has("key_bottom")) << "the key cannot be seen in the dark";
  EXPECT_FALSE(Has("KeyTop"));

  // The hotspot exists in the dark even though the key's picture does not, which is how the
  // darkness can answer.
  TapOn("KeyBottom");
  EXPECT_EQ(Shown(), "INGAMETEXT_796");
  // Without this the second check of the same remark would pass on the text left by the tap.
  ClearLabel();
  UseItemOn(0, "KeyBottom");
  EXPECT_EQ(Shown(), "INGAMETEXT_796") << "not the wrong-item remark";
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_dart_string_red"}) << "the drain must be lit first";
  EXPECT_EQ(Main("2_GiftShopKey"), Variant("stuck"));
  EXPECT_EQ(CountPlays("sfx_action_grapple_01"), 0u);
}

TEST_F(Act2ShopDrainTest, TheFlashlightLightsTheDrainAndIsOnExactlyWhileThePlayerIsThere) {
  EnterFrom(82, 86, WithItems({}, {"item_coins", "item_flashlight_off"}));
  // The flashlight is in slot 1, behind the coins, so the swap to its lit form must also keep its
  // slot.
  UseItemOn(1, "KeyBottom");
  EXPECT_EQ(ReadMainFromDisk("2_StormDrainFlashlight"), Variant("yes"));
  EXPECT_TRUE(Has("Base")) << "the dark drain stays beneath";
  // The lit picture and the key are added at once but start transparent; half a second later, at
  // 0.55 s, both have faded in fully.
  EXPECT_DOUBLE_EQ(AlphaOf("Base_lightson"), 0.0);
  EXPECT_DOUBLE_EQ(AlphaOf("key_bottom"), 0.0);
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_coins", "item_flashlight_on"})) << "not used up";
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 1u);
  StepSeconds(0.55);
  EXPECT_DOUBLE_EQ(AlphaOf("Base_lightson"), 1.0);
  EXPECT_DOUBLE_EQ(AlphaOf("key_bottom"), 1.0);

  TapOn("KeyBottom");
  EXPECT_EQ(Shown(), "INGAMETEXT_797") << "the lit drain's remark";

  // The items are checked before the transition settles, because the flashlight goes off when
  // leaving begins. The clicks add up over the test: on, off when leaving, on again when
  // returning, three in all.
  Scenes().GoBackScene();
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_coins", "item_flashlight_off"}));
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 2u);
  SettleTransition();
  ASSERT_EQ(CurrentSceneNum(), 82);

  // A return to a drain that is already lit builds only the lit picture at full alpha, with no
  // dark one beneath and no fade.
  MoveTo(86);
  EXPECT_TRUE(Has("Base_lightson"));
  EXPECT_FALSE(Has("Base"));
  EXPECT_DOUBLE_EQ(AlphaOf("key_bottom"), 1.0);
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_coins", "item_flashlight_on"}));
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 3u);
}

TEST_F(Act2ShopDrainTest, AFlashlightThatIsAlreadyOnLightsTheDrainWithoutAClick) {
  EnterFrom(82, 86, WithItems({}, {"item_flashlight_on"}));
  // The item is already in its lit form, so nothing is swapped and no click is heard, yet the
  // progress value is still written.
  UseItemOn(0, "KeyBottom");
  EXPECT_EQ(Main("2_StormDrainFlashlight"), Variant("yes"));
  EXPECT_TRUE(Has("Base_lightson"));
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_flashlight_on"});
  EXPECT_EQ(CountPlays("sfx_puzzle_button_21"), 0u);
}

TEST_F(Act2ShopDrainTest, TheLitDrainAnswersPlainDartsAndStringApartFromOtherItems) {
  struct Case {
    std::string Item;
    // Empty stands for the general wrong-item remark, whose text is recognised by its
    // BADITEMUSAGE_ prefix and not by a fixed name.
    std::string Remark;
  };
  const std::vector<Case> Cases = {
      {"item_dart_red", "INGAMETEXT_798"}, {"item_dart_blue", "INGAMETEXT_798"}, {"item_string", "INGAMETEXT_798"},
      {"item_coins", ""},                 {"item_flashlight_on", ""},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Item);
    // Each case gets a level of its own, closed by StopLevel at the end, so neither items nor
    // progress carry over to the next.
    EnterLitDrain({Each.Item});
    ClearLabel();
    UseItemOn(0, "KeyBottom");
    if (Each.Remark.empty()) {
      EXPECT_TRUE(IsBadItemRemark()) << Shown();
    } else {
      EXPECT_EQ(Shown(), Each.Remark);
    }
    // Whatever the remark, a refused item stays held, the key stays stuck and no grapple sprite
    // appears.
    EXPECT_EQ(HeldItems().size(), 1u);
    EXPECT_EQ(Main("2_GiftShopKey"), Variant("stuck"));
    EXPECT_FALSE(Has("dartspritesheet"));
    StopLevel();
  }
}

TEST_F(Act2ShopDrainTest, ADartOnAStringFishesUpTheKeyWhileTheRoomCannotBeLeft) {
  EnterLitDrain({"item_dart_string_green", "item_flashlight_off"});
  UseItemOn(0, "KeyBottom");
  // Entering the lit drain had already switched the flashlight on, so it alone is left once the
  // dart is gone.
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_flashlight_on"}) << "the dart is used up";
  // Saved when the grapple starts, not when it ends, so leaving halfway cannot lose both the dart
  // and the key.
  EXPECT_EQ(ReadMainFromDisk("2_GiftShopKey"), Variant("no"));
  EXPECT_TRUE(AskedFor(86, "scene86_greendart_sheet.png"));
  ASSERT_TRUE(Has("dartspritesheet"));
  const auto* Sprite = dynamic_cast<const SpriteComponent*>(Current()->GetComponentByName("dartspritesheet"));
  ASSERT_NE(Sprite, nullptr);
  EXPECT_TRUE(Sprite->IsAnimPlaying());
  EXPECT_EQ(Sprite->NumFrames, 15);
  EXPECT_DOUBLE_EQ(Sprite->AnimLength, Scene86::AnimTime);
  EXPECT_EQ(CountPlays("sfx_action_grapple_01"), 1u);
  EXPECT_TRUE(Drain().bManuallyLockScene);

  // Asked for while the room is locked; the scene number at the end of the grapple shows that it
  // was ignored.
  Scenes().GoBackScene();
  StepSeconds(0.1);
  EXPECT_TRUE(Has("key_bottom"));
  // Times since the use: 0.22 s here, when the bottom key is gone; 1.22 s, still without the key's
  // sound; 1.30 s, just past its cue at 1.28 s; and 1.37 s, when the sprite has made way for the
  // key at the top.
  StepSeconds(0.12);
  EXPECT_FALSE(Has("key_bottom")) << "gone once the sprite has faded in";
  EXPECT_DOUBLE_EQ(AlphaOf("dartspritesheet"), 1.0);
  StepSeconds(1.0);
  EXPECT_EQ(CountPlays("sfx_item_takekeys_03"), 0u);
  StepSeconds(0.08);
  EXPECT_EQ(CountPlays("sfx_item_takekeys_03"), 1u) << "at 1.28 s";
  EXPECT_TRUE(Has("dartspritesheet"));
  EXPECT_FALSE(Has("KeyTop"));
  StepSeconds(0.07);
  EXPECT_FALSE(Has("dartspritesheet"));
  EXPECT_TRUE(Has("key_top"));
  EXPECT_TRUE(Has("KeyTop"));
  EXPECT_FALSE(Drain().bManuallyLockScene);
  EXPECT_EQ(CurrentSceneNum(), 86) << "the back arrow did nothing during the grapple";

  // The drain stays quiet now; the key is taken at the top.
  ClearLabel();
  TapOn("KeyBottom");
  EXPECT_EQ(Shown(), "");
  TapOn("KeyTop");
  EXPECT_EQ(ReadMainFromDisk("2_GiftShopKey"), Variant("yes"));
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_flashlight_on", "item_giftshopkey"}));
  EXPECT_FALSE(Has("key_top"));
  EXPECT_FALSE(Has("KeyTop"));
  EXPECT_EQ(CountPlays("sfx_item_takekeys_01"), 1u);
  EXPECT_FALSE(Shown().empty());

  MoveTo(82);
  MoveTo(86);
  EXPECT_FALSE(Has("key_top"));
  EXPECT_FALSE(Has("KeyBottom"));
  EXPECT_FALSE(Has("key_bottom"));
}

TEST_F(Act2ShopDrainTest, EachDartColourChoosesOnlyItsSheet) {
  // The colour builds both names: "blue" gives item_dart_string_blue and
  // scene86_bluedart_sheet.png.
  for (const std::string Colour : {"blue", "green", "red"}) {
    SCOPED_TRACE(Colour);
    EnterLitDrain({"item_dart_string_" + Colour});
    UseItemOn(0, "KeyBottom");
    EXPECT_TRUE(AskedFor(86, "scene86_" + Colour + "dart_sheet.png"));
    // Longer than the whole grapple, so the key's hotspot at the top is ready.
    StepSeconds(1.4);
    EXPECT_TRUE(Has("KeyTop"));
    EXPECT_EQ(Main("2_GiftShopKey"), Variant("no"));
    StopLevel();
  }
}

TEST_F(Act2ShopDrainTest, AKeyLeftAtTheTopWaitsThereAndARefusedTakeChangesNothing) {
  EnterFrom(82, 86, {{"2_StormDrainFlashlight", "yes"}, {"2_GiftShopKey", "no"}});
  EXPECT_TRUE(Has("key_top"));
  EXPECT_FALSE(Has("KeyBottom"));
  // A locked inventory refuses the item, and the take must then leave picture, progress, label and
  // sound as they were. The same tap works after unlocking.
  Inventory().LockInventory();
  TapOn("KeyTop");
  EXPECT_TRUE(Has("key_top"));
  EXPECT_EQ(Main("2_GiftShopKey"), Variant("no"));
  EXPECT_EQ(Shown(), "");
  EXPECT_EQ(CountPlays("sfx_item_takekeys_01"), 0u);
  Inventory().UnlockInventory();
  TapOn("KeyTop");
  EXPECT_EQ(Main("2_GiftShopKey"), Variant("yes"));
}

TEST_F(Act2ShopDrainTest, GoingHomeDuringTheGrappleSwitchesTheFlashlightOffAndLeavesTheKeyAtTheTop) {
  EnterLitDrain({"item_dart_string_blue", "item_flashlight_off"});
  UseItemOn(0, "KeyBottom");
  // At 0.3 s the grapple is under way: the bottom key has gone, but the one at the top is not
  // there yet.
  StepSeconds(0.3);
  Icons().TapOnHome("HomeIcon");
  EXPECT_EQ(ReadMainFromDisk("2_GiftShopKey"), Variant("no"));
  // The dart was used up, which moved the flashlight from slot 1 to slot 0.
  EXPECT_EQ(Main("Item0"), Variant("item_flashlight_off"));
  EXPECT_FALSE(Current()->bPrepSceneForDeletion) << "the leave hook switches the flashlight and nothing else";
  StopLevel();

  // No values are passed, so this visit runs on what the last one saved and finds the key at the
  // top without a grapple.
  EnterFrom(82, 86);
  EXPECT_TRUE(Has("key_top"));
  EXPECT_TRUE(Has("KeyTop"));
}

TEST_F(Act2ShopDrainTest, DamagedProgressValuesShowTheDarkDrainWithoutAKey) {
  // The number 1 does not count as "yes", so the drain is dark, and an empty key value matches
  // none of the three states, so neither key nor hotspot is built. The room must still load and
  // let the player leave.
  EnterFrom(82, 86, {{"2_StormDrainFlashlight", 1}, {"2_GiftShopKey", Variant()}, {"2_StormDrainSeen", "yes"}});
  EXPECT_TRUE(Has("Base"));
  EXPECT_FALSE(Has("Base_lightson"));
  for (const char* Absent : {"key_bottom", "KeyBottom", "key_top", "KeyTop"}) EXPECT_FALSE(Has(Absent)) << Absent;
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 82);
}

}  // namespace
}  // namespace act2shop_tests
