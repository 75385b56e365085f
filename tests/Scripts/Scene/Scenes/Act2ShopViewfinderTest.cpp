/*
 * Follows the furnace handle and the viewfinder disc through the shop's far side (74), the books
 * (75) and the viewfinder (76), with scene 94 behind the finished viewfinder. The disc's progress
 * value runs from "no" through "yes" (held) to "placed", and several rooms draw from it. Placing
 * the disc starts an animation during which the room refuses input, so those tests step through
 * fixed times and check each side of a cue. After that the same hotspot leads on and no longer
 * asks for the disc.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Input.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "tests/Scripts/Scene/Scenes/Act2ShopTest.h"

namespace act2shop_tests {
namespace {

using platform::Variant;

class Act2ShopViewfinderTest : public Act2ShopTest {
 protected:
  void SetUp() override {
    Act2ShopTest::SetUp();
    AddSounds({"sfx_item_takeequipment_07", "sfx_item_takecard_03"});
  }

  // Null when the current scene has no such component or it is not a sprite, so it is meant for
  // scene 76.
  const SpriteComponent* Viewfinder() const {
    return dynamic_cast<const SpriteComponent*>(Current()->GetComponentByName("viewfindersheet"));
  }
  // The -1 for a missing sprite or image cannot equal the last frame, so the frame checks fail
  // instead of crashing.
  int ViewfinderFrame() const {
    const SpriteComponent* Sprite = Viewfinder();
    return Sprite != nullptr && Sprite->BaseImage ? Sprite->BaseImage->GetFrame() : -1;
  }
  // A missing component counts as not locked, so true proves that both exist and are locked. False
  // says only that at least one is missing or free.
  bool AllLocked() const {
    for (const char* ID : {"viewfindersheet", "Scene76ViewfinderDisc"}) {
      const BaseComponent* Component = Current()->GetComponentByName(ID);
      if (Component == nullptr || !Component->bLockInteraction) return false;
    }
    return true;
  }
};

TEST_F(Act2ShopViewfinderTest, TheFarSideShowsTheHandleAndThePlacedDiscAndLeadsOn) {
  EnterFrom(70, 74);
  EXPECT_TRUE(Has("furnacehandle"));
  EXPECT_FALSE(Has("viewfinderdisc"));
  EXPECT_TRUE(Has("light1"));
  EXPECT_TRUE(Has("light2"));
  const auto* Dust = dynamic_cast<const DustParticleAnimationScene*>(Current()->Animations.at("DustParticles1").Get());
  ASSERT_NE(Dust, nullptr);
  EXPECT_TRUE(Dust->IsAnimationStarted());
  EXPECT_EQ(Dust->NumParticles, 30);
  EXPECT_DOUBLE_EQ(Dust->BaseAlpha, 0.9);
  EXPECT_EQ(Dust->CustomMaskValue, -1) << "the layer's own mask";
  TapOn("Scene74To75");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 75);
  // Back to the far side first, because both exits start there.
  MoveTo(74);
  TapOn("Scene74To76");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 76);
  StopLevel();

  // With "placed" the handle is gone from this room but the disc is visible in it; the same value
  // must show the disc in the sales room after going back.
  EnterFrom(70, 74, {{"2_FurnaceHandle", "placed"}, {"2_ViewfinderDisc", "placed"}});
  EXPECT_FALSE(Has("furnacehandle"));
  EXPECT_TRUE(Has("viewfinderdisc"));
  Scenes().GoBackScene();
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 70);
  EXPECT_TRUE(Has("viewfinderdisc"));
}

TEST_F(Act2ShopViewfinderTest, TheHandleLiesAboveTheBooksAndIsTakenOnlyWhenTheInventoryAcceptsIt) {
  EnterFrom(74, 75);
  // Taken while the hotspot exists, so that the same point can be tapped after it has gone.
  const platform::Vec2 Handle = CentreOfComponent("Scene75FurnaceHandle");
  // The handle's hotspot keeps a refused tap to itself, so the books beneath stay silent as well.
  Inventory().LockInventory();
  Tap(Handle);
  EXPECT_TRUE(Has("furnacehandle"));
  EXPECT_EQ(Main("2_FurnaceHandle"), Variant("no"));
  EXPECT_EQ(Shown(), "") << "neither the handle's nor the books' remark";
  Inventory().UnlockInventory();
  Tap(Handle);
  EXPECT_FALSE(Has("furnacehandle"));
  EXPECT_FALSE(Has("Scene75FurnaceHandle"));
  EXPECT_EQ(ReadMainFromDisk("2_FurnaceHandle"), Variant("yes"));
  EXPECT_EQ(HeldItems(), std::vector<std::string>{"item_furnacehandle"});
  EXPECT_EQ(CountPlays("sfx_item_takeequipment_07"), 1u);
  const std::string HandleRemark = Shown();
  EXPECT_FALSE(HandleRemark.empty());

  StepSeconds(4.0);
  // With the hotspot gone the tap falls through to the books. Their remark is recognised by being
  // different from the handle's, without naming either text.
  Tap(Handle);
  EXPECT_FALSE(Shown().empty());
  EXPECT_NE(Shown(), HandleRemark) << "the books' remark now";
  MoveTo(74);
  EXPECT_FALSE(Has("furnacehandle"));
  MoveTo(75);
  EXPECT_FALSE(Has("Scene75FurnaceHandle"));
}

TEST_F(Act2ShopViewfinderTest, TheEmptyViewfinderAsksForItsDiscAndRefusesOtherItems) {
  EnterFrom(74, 76, WithItems({}, {"item_coins"}));
  // The sprite is there from the start but transparent until a disc is put in.
  EXPECT_DOUBLE_EQ(AlphaOf("viewfindersheet"), 0.0);
  TapOn("Scene76ViewfinderDisc");
  EXPECT_EQ(Shown(), "INGAMETEXT_788");
  EXPECT_EQ(CurrentSceneNum(), 76);
  UseItemOn(0, "Scene76ViewfinderDisc");
  EXPECT_TRUE(IsBadItemRemark()) << Shown();
  // A refused item is neither used up nor dropped from the hand, so the player can try it
  // elsewhere.
  EXPECT_EQ(Inventory().GetSelectedItemString(), std::optional<std::string>("item_coins")) << "stays selected";
  EXPECT_EQ(Main("2_ViewfinderDisc"), Variant("no"));
}

TEST_F(Act2ShopViewfinderTest, TheDiscGoesInWithTheAnimationDuringWhichEverythingIsRefused) {
  EnterFrom(74, 76, WithItems({{"2_ViewfinderDisc", "yes"}}, {"item_viewfinderdisc"}));
  UseItemOn(0, "Scene76ViewfinderDisc");
  EXPECT_TRUE(HeldItems().empty());
  // Written at the moment of use, before the animation has run, so progress and inventory never
  // disagree about where the disc is.
  EXPECT_EQ(ReadMainFromDisk("2_ViewfinderDisc"), Variant("placed"));
  EXPECT_TRUE(Viewfinder()->IsAnimPlaying());
  // The animation holds the level in its transition state, and that is what makes the back arrow
  // and the home icon do nothing.
  EXPECT_TRUE(Scenes().IsTransitioning());
  EXPECT_TRUE(AllLocked());

  // Both are tried at once here; the scene number and the single loaded scene at the end show that
  // neither had an effect.
  Scenes().GoBackScene();
  Icons().TapOnHome("HomeIcon");
  // Times since the use: 0.30 s is before the sound at 0.35 s and 0.37 s is after it; 0.57 s is
  // still locked and 0.67 s is past the release at 0.625 s.
  StepSeconds(0.3);
  EXPECT_EQ(CountPlays("sfx_item_takecard_03"), 0u);
  StepSeconds(0.07);
  EXPECT_EQ(CountPlays("sfx_item_takecard_03"), 1u) << "0.35 s after the use";
  EXPECT_DOUBLE_EQ(AlphaOf("viewfindersheet"), 1.0);
  StepSeconds(0.2);
  EXPECT_TRUE(Scenes().IsTransitioning());
  StepSeconds(0.1);
  EXPECT_FALSE(Scenes().IsTransitioning()) << "free again at 0.625 s";
  EXPECT_FALSE(AllLocked());
  EXPECT_EQ(ViewfinderFrame(), Scene76::ViewfinderFrames - 1);
  EXPECT_EQ(CurrentSceneNum(), 76) << "neither the back arrow nor the home icon worked meanwhile";
  EXPECT_EQ(LoadedScenes().size(), 1u);

  // The hotspot that took the disc now opens the slides.
  TapOn("Scene76ViewfinderDisc");
  SettleTransition();
  EXPECT_EQ(CurrentSceneNum(), 94);
  // A return with the disc in place shows the last frame straight away, so the sound count stays
  // at one.
  MoveTo(76);
  EXPECT_EQ(ViewfinderFrame(), Scene76::ViewfinderFrames - 1) << "at once, without the animation";
  EXPECT_DOUBLE_EQ(AlphaOf("viewfindersheet"), 1.0);
  EXPECT_FALSE(Viewfinder()->IsAnimPlaying());
  EXPECT_EQ(CountPlays("sfx_item_takecard_03"), 1u);
}

TEST_F(Act2ShopViewfinderTest, TheDiscCanBeDroppedOntoTheViewfinder) {
  // The inventory lays out its slots only with its pictures.
  for (const char* Picture : {"Inventory/inventory_back.png", "Inventory/inventory_main.png",
                              "Inventory/ItemBackground.png", "Items/item_viewfinderdisc.png"}) {
    AddPicture(std::string("Assets/UI/InGame/") + Picture, 64, 64);
  }
  EnterFrom(74, 76, WithItems({{"2_ViewfinderDisc", "yes"}}, {"item_viewfinderdisc"}));
  // ItemButton_0 belongs to slot 0, which holds the disc.
  const platform::Vec2 Slot = Inventory().GetComponentByName("ItemButton_0")->GetComponentPosition();
  Drag(Slot, CentreOfComponent("Scene76ViewfinderDisc"));
  // Dropping must end as selecting and tapping does: disc used up, value "placed", and the room
  // free again by 0.7 s, after the release at 0.625 s.
  EXPECT_EQ(Main("2_ViewfinderDisc"), Variant("placed"));
  EXPECT_TRUE(HeldItems().empty());
  StepSeconds(0.7);
  EXPECT_FALSE(Scenes().IsTransitioning());
}

}  // namespace
}  // namespace act2shop_tests
