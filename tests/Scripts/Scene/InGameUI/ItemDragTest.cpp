/*
 * Sends simulated touches to the running level's inventory and checks what taps, drags and drops
 * do to scene targets, to the highlighted slot and to the combine window. StartWithTargets loads a
 * level holding named items plus two overlapping scene buttons, whose callback records its own
 * name and the item the inventory reports at that moment. Tests then tap or drag between slot
 * centres and fixed scene points, and compare those records with the inventory's indices, alphas
 * and positions. Level start must come before any touch, and tests that loop over cases stop the
 * level before starting the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "tests/Scripts/Scene/GeneralUI/UITestSupport.h"
#include "tests/Scripts/Scene/InGameUI/CombineTestFixture.h"

namespace combine_tests {
namespace {

using platform::Vec2;
using scene_tests::FixtureLocation;

// Two item targets in the middle of the scene; "Newer" overlaps the right half of "Older".
constexpr Vector4QVL OlderBox{0.40, 1.0 / 0.60, 0.40, 1.0 / 0.60};
// The second and fourth values are reciprocals of the far edges, so this box runs from 0.50 to
// 0.70 across and shares 0.50 to 0.60 with Older.
constexpr Vector4QVL NewerBox{0.50, 1.0 / 0.70, 0.40, 1.0 / 0.60};

// GoogleTest builds a new fixture object for each test, so the records start empty there. Within
// one test they pile up over restarts, because StartWithTargets does not clear them.
class ItemDragTest : public CombineTest {
 protected:
  // The location's targets record the item the inventory answers while they run.
  void StartWithTargets(const std::vector<std::string>& Items) {
    StartWithItems(Items, [this](FixtureLocation& Scene) {
      // Load order matters: Older goes in first and Newer second, and the overlap test relies on
      // Newer being the later one.
      for (const auto& [ID, Box] : {std::pair{"Older", OlderBox}, std::pair{"Newer", NewerBox}}) {
        Scene.ComponentManagerRef->LoadItemRectButtonFromConstraints(
            Box, platform::Ref<Base2D>(&Scene),
            [this](const std::string& Target) {
              Calls.push_back(Target);
              // The item is read before OnTarget runs, because OnTarget may remove that item or
              // free the whole inventory.
              SeenItems.push_back(Inventory().GetSelectedItemString());
              if (OnTarget) OnTarget();
            },
            ID);
      }
    });
  }

  // The three points are centres of small boxes. OlderOnly lies at 0.45 across and 0.50 down, left
  // of Newer's edge at 0.50; Overlap at 0.55 is inside both targets; Nowhere at 0.85, 0.15 is
  // inside neither.
  Vec2 OlderOnly() const { return CentreOf({0.42, 1.0 / 0.48, 0.45, 1.0 / 0.55}); }
  Vec2 Overlap() const { return CentreOf({0.52, 1.0 / 0.58, 0.45, 1.0 / 0.55}); }
  Vec2 Nowhere() const { return CentreOf({0.80, 1.0 / 0.90, 0.10, 1.0 / 0.20}); }

  // Compares the slot's centre as the fixture gives it with the box the inventory computes for
  // that position, allowing 0.01 for rounding.
  void ExpectBackInSlot(int Slot) const {
    const Vec2 Centre = Inventory().GetBoundingBoxForItemPosition(Slot).GetCenter();
    EXPECT_NEAR(SlotCentre(Slot).x, Centre.x, 0.01);
    EXPECT_NEAR(SlotCentre(Slot).y, Centre.y, 0.01);
  }

  // A finished drag must reset both dragging indices to -1 and hide the ghost pictures. Items
  // without a ghost component are skipped, so this also works when some slots have none loaded.
  void ExpectNoDragLeft() const {
    EXPECT_EQ(Inventory().DraggingItemIndex, -1);
    EXPECT_EQ(Inventory().GlobalDraggingItemIndex, -1);
    for (int Index = 0; Index < Inventory().NumberOfItems; ++Index) {
      if (const BaseComponent* Ghost = Inventory().GetComponentByName("ItemImageGhost_" + std::to_string(Index))) {
        EXPECT_DOUBLE_EQ(Ghost->GetComponentAlpha(), 0.0) << Index;
      }
    }
  }

  // Copies the window's entries into a vector so that a test can compare all quadrants at once; an
  // empty quadrant reads "none".
  std::vector<std::string> Quadrants() const {
    return {Window().LoadedCombineItems.begin(), Window().LoadedCombineItems.end()};
  }

  std::vector<std::string> Calls;
  std::vector<std::optional<std::string>> SeenItems;
  // Optional extra action for a target. The target callback looks it up when it runs, so a test
  // may set it after StartWithTargets; while it is empty nothing extra happens.
  std::function<void()> OnTarget;
};

// Slot 1 is highlighted while slot 0 is dragged, so the two possible answers of
// GetSelectedItemString differ: the dragged item wins during the drag, and the highlighted one is
// reported again afterwards.
TEST_F(ItemDragTest, ADropCallsTheTargetWithTheDraggedItemAndTheItemReturns) {
  StartWithTargets({"item_carkeys", "item_map"});
  Tap(SlotCentre(1));
  ASSERT_EQ(Inventory().HighlitedItemIndex, 1);
  Send(platform::InputEvent::Touch(platform::InputKind::TouchPress, SlotCentre(0), 0));
  // The touches are sent one by one so that the state in mid-drag can be checked. A move of 40
  // pixels is well past the 9.6 pixel tap threshold, so this counts as a drag.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, SlotCentre(0) + Vec2{40.0, 0.0}, 0, {40.0, 0.0}));
  EXPECT_DOUBLE_EQ(InventoryComponent("ItemImageGhost_0").GetComponentAlpha(), 0.25) << "the ghost shows the slot";
  EXPECT_EQ(Inventory().GetSelectedItemString(), "item_carkeys");
  // The last argument is the whole offset from the press point, not the step since the 40 pixel
  // move.
  Send(platform::InputEvent::Touch(platform::InputKind::TouchDrag, OlderOnly(), 0, OlderOnly() - SlotCentre(0)));
  Send(platform::InputEvent::Touch(platform::InputKind::TouchRelease, OlderOnly(), 0));
  EXPECT_EQ(Calls, std::vector<std::string>{"Older"});
  EXPECT_EQ(SeenItems, std::vector<std::optional<std::string>>{"item_carkeys"});
  EXPECT_EQ(Location().GetLastEventLocation(), OlderOnly());
  ExpectBackInSlot(0);
  ExpectNoDragLeft();
  EXPECT_EQ(Inventory().HighlitedItemIndex, 1) << "a drop leaves the selection alone";
  EXPECT_EQ(Inventory().GetSelectedItemString(), "item_map");
}

TEST_F(ItemDragTest, TheCentreOfTheDraggedItemDecidesNotThePointer) {
  StartWithTargets({"item_carkeys"});
  const Vector4QVL Older = Location().GetComponentByName("Older")->GetComponentDimension();
  // 0.4 of the width stays inside the button, whose edge is 0.5 from its centre. With a width of
  // 100 the grip is 40: the first drag ends with the pointer 20 inside the target's left edge and
  // the item's centre 20 outside it, and the second drag swaps the two.
  const double Grip = InventoryComponent("ItemButton_0").GetComponentSize().x * 0.4;
  // Held by its right edge: the pointer is over the target, the item's centre still outside.
  Drag(SlotCentre(0) + Vec2{Grip, 0.0}, {Older.X + Grip * 0.5, Older.GetCenter().y});
  EXPECT_TRUE(Calls.empty());
  ExpectBackInSlot(0);
  // Held by its left edge: the centre is inside although the pointer is not.
  Drag(SlotCentre(0) - Vec2{Grip, 0.0}, {Older.X - Grip * 0.5, Older.GetCenter().y});
  EXPECT_EQ(Calls, std::vector<std::string>{"Older"});
}

// The drop point lies in both boxes, so a single recorded call proves that the drop is not passed
// on to the older target underneath.
TEST_F(ItemDragTest, OfOverlappingTargetsOnlyTheNewestGetsTheDrop) {
  StartWithTargets({"item_carkeys"});
  Drag(SlotCentre(0), Overlap());
  EXPECT_EQ(Calls, std::vector<std::string>{"Newer"});
}

TEST_F(ItemDragTest, NothingIsRoutedWhileTheSceneManagerHoldsItsTransitionLock) {
  StartWithTargets({"item_carkeys"});
  Scenes().LockTransition();
  Drag(SlotCentre(0), OlderOnly());
  EXPECT_TRUE(Calls.empty());
  ExpectBackInSlot(0);
  ExpectNoDragLeft();
  // A drop that is turned away must not fall back to tap handling, which would have highlighted
  // slot 0.
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1) << "a refused drop is no tap";
}

TEST_F(ItemDragTest, ALockDuringADragEndsItWithTheItemBackInItsSlot) {
  // Apply brings the lock about in mid-drag and Lift ends it. For the page change there is nothing
  // to unlock, so its Lift just lets half a second pass.
  struct Case {
    const char* Lock;
    std::function<void()> Apply;
    std::function<void()> Lift;
  };
  const std::vector<Case> Cases = {
      {"the hand lock", [this] { Inventory().LockInventory(); }, [this] { Inventory().UnlockInventory(); }},
      {"the interface switched off", [this] { Interface().DisableInteractionOfAllInGameComponents(); },
       [this] { Interface().EnableInteractionOfAllInGameComponents(); }},
      // A second finger on the arrow.
      {"a page change", [this] { Inventory().InventoryArrow("InventoryArrowDown"); }, [this] { StepSeconds(0.5); }},
  };
  using platform::InputEvent;
  using platform::InputKind;
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.Lock);
    Calls.clear();
    // Six items are one more than the slots 0 to 4 used in these tests, which gives the arrow a
    // further page to move to.
    StartWithTargets({"item_carkeys", "item_map", "item_rope", "item_battery", "item_string", "item_coins"});
    const Vec2 Start = SlotCentre(0);
    Send(InputEvent::Touch(InputKind::TouchPress, Start, 0));
    Send(InputEvent::Touch(InputKind::TouchDrag, OlderOnly(), 0, OlderOnly() - Start));
    // The lock arrives between the move onto the target and the release, so the release finds a
    // drag that has already been ended.
    Each.Apply();
    Send(InputEvent::Touch(InputKind::TouchRelease, OlderOnly(), 0));
    EXPECT_TRUE(Calls.empty()) << "no drop under a lock";
    ExpectBackInSlot(0);
    ExpectNoDragLeft();
    EXPECT_EQ(Inventory().GetSelectedItemString(), std::nullopt);
    // The picture is a separate component from the button and could be left behind where the
    // finger was. It is checked only if it is loaded at this point.
    if (const BaseComponent* Picture = Inventory().GetComponentByName("ItemImage_0")) {
      EXPECT_EQ(Picture->GetComponentPosition(), SlotCentre(0)) << "the picture is home with its button";
    }

    // Once the lock has gone the old drag does not come back, and a new one works.
    Each.Lift();
    // A move without a new press stands for the finger of the ended drag; the item must stay in
    // its slot.
    Send(InputEvent::Touch(InputKind::TouchDrag, Nowhere(), 0, Nowhere() - OlderOnly()));
    ExpectBackInSlot(0);
    Drag(SlotCentre(0), OlderOnly());
    EXPECT_EQ(Calls, std::vector<std::string>{"Older"});
    StopLevel();
  }
}

TEST_F(ItemDragTest, AReleaseWithinTheTapThresholdIsATapEvenAfterMoves) {
  // 0.005 of a virtual width of 1920 pixels: 9.6 pixels.
  struct Case {
    double Distance;
    bool bIsTap;
  };
  // 9.0 and 10.0 sit on either side of the 9.6 pixel threshold, while 0.0 and 300.0 cover a still
  // finger and a clear drag. In each case the item has to return to its slot; only the highlight
  // differs.
  for (const Case Each : {Case{0.0, true}, Case{9.0, true}, Case{10.0, false}, Case{300.0, false}}) {
    SCOPED_TRACE(Each.Distance);
    StartWithTargets({"item_carkeys", "item_map"});
    EXPECT_NEAR(Inventory().ItemButtonMoveDistanceToRegisterAsTapAbs, 9.6, 1e-9);
    Drag(SlotCentre(1), SlotCentre(1) + Vec2{Each.Distance, 0.0});
    EXPECT_EQ(Inventory().HighlitedItemIndex, Each.bIsTap ? 1 : -1);
    EXPECT_DOUBLE_EQ(InventoryComponent("ItemBackground_1").GetComponentAlpha(), Each.bIsTap ? 1.0 : 0.0);
    ExpectBackInSlot(1);
    ExpectNoDragLeft();
    StopLevel();
  }
}

TEST_F(ItemDragTest, ATapSelectsAndASecondTapOnTheSameSlotDeselects) {
  StartWithTargets({"item_carkeys", "item_map"});
  Tap(SlotCentre(0));
  Tap(SlotCentre(1));
  EXPECT_EQ(Inventory().HighlitedItemIndex, 1);
  EXPECT_DOUBLE_EQ(InventoryComponent("ItemBackground_0").GetComponentAlpha(), 0.0);
  EXPECT_DOUBLE_EQ(InventoryComponent("ItemBackground_1").GetComponentAlpha(), 1.0);
  // Drops the sound lines of the first two taps, so that the matches below can come only from the
  // deselecting tap.
  ClearSoundLines();
  Tap(SlotCentre(1));
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1);
  EXPECT_FALSE(Inventory().GetSelectedItemString().has_value());
  EXPECT_DOUBLE_EQ(InventoryComponent("ItemBackground_1").GetComponentAlpha(), 0.0);
  const std::vector<std::string> Lines = SoundLines();
  EXPECT_TRUE(std::any_of(Lines.begin(), Lines.end(),
                          [](const std::string& Line) { return Line.find("sfx_puzzle_button_23") != std::string::npos; }));
  EXPECT_TRUE(std::any_of(Lines.begin(), Lines.end(),
                          [](const std::string& Line) { return Line.find("pitch 0.8") != std::string::npos; }));
}

TEST_F(ItemDragTest, ATargetThatUsesTheItemRemovesTheDraggedOneNotTheHighlightedOne) {
  StartWithTargets({"item_carkeys", "item_map", "item_rope"});
  // Runs inside the drop, while the drag still decides the selected item. Slot 2 is highlighted,
  // so removing item_rope instead of item_carkeys would show up in the held items.
  OnTarget = [this] { Inventory().RemoveSelectedItem(); };
  Tap(SlotCentre(2));
  Drag(SlotCentre(0), OlderOnly());
  EXPECT_EQ(SeenItems, std::vector<std::optional<std::string>>{"item_carkeys"});
  // Gives the inventory time to finish the removal. Afterwards it must be unlocked, and slot 0,
  // now holding item_map, must be in its normal place.
  StepSeconds(0.5);
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_map", "item_rope"}));
  ExpectNoDragLeft();
  EXPECT_FALSE(Inventory().IsInventoryLocked());
  ExpectBackInSlot(0);
}

// The first tap comes before anything is highlighted and records no item; the second follows a tap
// on slot 1 and records item_map.
TEST_F(ItemDragTest, APlainTapOnATargetRunsItWithTheHighlightedItemOrNone) {
  StartWithTargets({"item_carkeys", "item_map"});
  Tap(OlderOnly());
  Tap(SlotCentre(1));
  Tap(OlderOnly());
  EXPECT_EQ(Calls, (std::vector<std::string>{"Older", "Older"}));
  EXPECT_EQ(SeenItems, (std::vector<std::optional<std::string>>{std::nullopt, "item_map"}));
}

TEST_F(ItemDragTest, AHandlerThatFreesTheInventoryEndsTheReleaseThere) {
  StartWithTargets({"item_carkeys"});
  // Frees the inventory from within its own release handling, so code that runs after the target
  // returns must not touch it. From here on the test asks Interface() instead of Inventory().
  OnTarget = [this] { Inventory().GetParent()->RemoveChild(&Inventory()); };
  Drag(SlotCentre(0), OlderOnly());
  EXPECT_EQ(Calls, std::vector<std::string>{"Older"});
  EXPECT_FALSE(Interface().InventoryUINode.IsValid());
  // Two more frames show that later updates also cope without the inventory.
  StepFrames(2);
}

TEST_F(ItemDragTest, WithTheCombineWindowOpenTapsFillTheQuadrantsAndFadeTheirItems) {
  StartWithTargets({"item_carkeys", "item_map", "item_rope", "item_string", "item_battery"});
  OpenWindow();
  // A tap fills the first free quadrant, whatever slot it came from: slot 2 goes to quadrant 0,
  // then slots 0, 1 and 3 follow in tap order.
  Tap(SlotCentre(2));
  EXPECT_EQ(Quadrants(), (std::vector<std::string>{"item_rope", "none", "none", "none"}));
  EXPECT_DOUBLE_EQ(PictureAlpha(2), 0.25);
  EXPECT_TRUE(IsSlotDisabled(2));
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1) << "a tap into the window selects nothing";
  Tap(SlotCentre(2));
  EXPECT_EQ(Quadrants()[1], "none") << "its slot takes no press";
  for (int Slot : {0, 1, 3}) Tap(SlotCentre(Slot));
  EXPECT_EQ(Quadrants(), (std::vector<std::string>{"item_rope", "item_carkeys", "item_map", "item_string"}));
  Tap(SlotCentre(4));
  EXPECT_DOUBLE_EQ(PictureAlpha(4), 1.0) << "with four items in the window a fifth tap does nothing";
  EXPECT_FALSE(IsSlotDisabled(4));
  // Items placed in the window still count as held; they are only faded and disabled in their
  // slots.
  EXPECT_EQ(Inventory().NumberOfItems, 5);
}

TEST_F(ItemDragTest, WithTheCombineWindowOpenEmptySlotsTakeNoPress) {
  StartWithTargets({"item_carkeys", "item_map"});
  OpenWindow();
  for (int Slot : {2, 3, 4}) EXPECT_TRUE(IsSlotDisabled(Slot)) << Slot;
  EXPECT_FALSE(IsSlotDisabled(0));
}

TEST_F(ItemDragTest, ADropOnAnOccupiedQuadrantReplacesTheOccupantWhichReturnsToTheInventory) {
  StartWithTargets({"item_carkeys", "item_map", "item_rope"});
  OpenWindow();
  // Unlike a tap, a drop picks its quadrant: the item lands in quadrant 3 although 0 to 2 are
  // free.
  Drag(SlotCentre(0), QuadrantCentre(3));
  EXPECT_EQ(Quadrants(), (std::vector<std::string>{"none", "none", "none", "item_carkeys"}));
  EXPECT_DOUBLE_EQ(PictureAlpha(0), 0.25);
  EXPECT_TRUE(IsSlotDisabled(0));
  Drag(SlotCentre(1), QuadrantCentre(3));
  EXPECT_EQ(Quadrants(), (std::vector<std::string>{"none", "none", "none", "item_map"}));
  // Being replaced has to undo both marks on the old occupant, the faded picture and the disabled
  // button, or the item could not be picked again.
  EXPECT_DOUBLE_EQ(PictureAlpha(0), 1.0);
  EXPECT_FALSE(IsSlotDisabled(0));
  EXPECT_DOUBLE_EQ(PictureAlpha(1), 0.25);
  ExpectBackInSlot(1);
  ExpectNoDragLeft();
  EXPECT_TRUE(Calls.empty()) << "the scene gets nothing while the window is open";

  // Far, but past the quadrants: the item only comes back.
  Drag(SlotCentre(2), Nowhere());
  EXPECT_EQ(Quadrants(), (std::vector<std::string>{"none", "none", "none", "item_map"}));
  EXPECT_DOUBLE_EQ(PictureAlpha(2), 1.0);
  ExpectBackInSlot(2);
}

TEST_F(ItemDragTest, ARefusedDragLeavesTheHighlightedItemSelected) {
  StartWithTargets({"item_carkeys", "item_map"});
  Tap(SlotCentre(1));
  OpenWindow();
  Tap(SlotCentre(0));
  ASSERT_EQ(Quadrants()[0], "item_carkeys");
  // Its button is disabled; the handler refuses such a drag all the same.
  Inventory().DragItem("ItemButton_0", "start", {});
  EXPECT_EQ(Inventory().DraggingItemIndex, -1);
  // An "end" whose "start" was refused must be harmless too, since no dragging index was set.
  Inventory().DragItem("ItemButton_0", "end", {});
  CloseWindow();
  Tap(SlotCentre(1));
  Tap(OlderOnly());
  EXPECT_EQ(SeenItems, std::vector<std::optional<std::string>>{"item_map"});

  // Empties the captured log, so the count of one belongs to the call below, whose button name is
  // not an item slot.
  platform::Log::ClearCaptured();
  Inventory().DragItem("InventoryButton", "start", {});
  EXPECT_EQ(CountLog("ERROR: DragItem got the unknown button InventoryButton"), 1u);
}

// Both ingredients leave and the result is added last. Three held items leave one plus the result,
// at index 1 and slot 1. Seven leave five plus the result, at index 5, but it lands in slot 4, the
// last one shown.
TEST_F(ItemDragTest, ACombinedItemWaitsOnTheResultSlotThenFliesIntoItsSlot) {
  struct Case {
    std::vector<std::string> Held;
    int DestinationSlot;
  };
  const Case Cases[] = {
      {{"item_dart_red", "item_string", "item_carkeys"}, 1},
      {{"item_dart_red", "item_string", "item_carkeys", "item_map", "item_rope"}, 3},
      {{"item_dart_red", "item_string", "item_carkeys", "item_map", "item_rope", "item_battery", "item_screwdriver"}, 4},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.DestinationSlot);
    StartWithTargets(Each.Held);
    OpenWindow();
    Tap(SlotCentre(0));
    Tap(SlotCentre(1));
    TapBuild();
    const int NewIndex = Inventory().NumberOfItems - 1;
    ASSERT_EQ(Inventory().GetItemNameAtIndex(NewIndex), "item_dart_string_red");
    ImageComponent& Picture = dynamic_cast<ImageComponent&>(InventoryComponent("ItemImage_" + std::to_string(NewIndex)));
    EXPECT_EQ(Picture.GetZIndex(), 5);
    const Vector4QVL ResultSlot = Window().GetPositionForLastCombineQuad();
    ui_tests::ExpectBox(Picture.GetComponentDimension(), ResultSlot, 0.05);
    EXPECT_TRUE(Inventory().IsInventoryLocked());

    // The steps add up: at 1.45 seconds the picture still waits on the result slot, at 2.30 it is
    // on its way, and at 3.10 it has landed.
    StepSeconds(1.45);
    ui_tests::ExpectBox(Picture.GetComponentDimension(), ResultSlot, 0.05);
    StepSeconds(0.85);
    const Vec2 Midway = Picture.GetComponentDimension().GetCenter();
    const Vec2 Destination = Inventory().GetBoundingBoxForItemPosition(Each.DestinationSlot).GetCenter();
    // Nearer to the destination than the result slot is, yet more than 1.0 away from it, means the
    // picture really moves and does not jump at the end.
    EXPECT_LT(Midway.DistanceTo(Destination), ResultSlot.GetCenter().DistanceTo(Destination));
    EXPECT_GT(Midway.DistanceTo(Destination), 1.0);
    EXPECT_TRUE(Inventory().IsInventoryLocked());

    StepSeconds(0.8);
    ui_tests::ExpectBox(Picture.GetComponentDimension(), Inventory().GetBoundingBoxForItemPosition(Each.DestinationSlot),
                        0.05);
    // Landing ends everything the animation held: the raised z-index drops from 5 to 4, the
    // inventory unlocks, and the frame rate is back at its minimum target.
    EXPECT_EQ(Picture.GetZIndex(), 4);
    EXPECT_FALSE(Inventory().IsInventoryLocked());
    EXPECT_FALSE(Inventory().CombineItemToAnimate.IsValid());
    EXPECT_FALSE(Window().bIsAnimatingWindow);
    EXPECT_EQ(Level().DeviceManagerNode->CurrFPS, Level().DeviceManagerNode->TargetMinFPS);
    StopLevel();
  }
}

TEST_F(ItemDragTest, AResizeWhileTheCombinedItemWaitsPutsItBackOnTheResultSlot) {
  StartWithTargets({"item_dart_red", "item_string"});
  OpenWindow();
  Tap(SlotCentre(0));
  Tap(SlotCentre(1));
  TapBuild();
  // The resize falls inside the waiting phase, so the picture must follow the result slot to its
  // new box. The two frames let the new layout take effect.
  platform::Window::SetSize({1600, 1080});
  StepFrames(2);
  // Both held items were used up, so the result has index 0 and flies to slot 0. Its box is
  // computed after the resize, which shows that the flight ends at the new position.
  ImageComponent& Picture = dynamic_cast<ImageComponent&>(InventoryComponent("ItemImage_0"));
  ui_tests::ExpectBox(Picture.GetComponentDimension(), Window().GetPositionForLastCombineQuad(), 0.05);
  StepSeconds(3.1);
  ui_tests::ExpectBox(Picture.GetComponentDimension(), Inventory().GetBoundingBoxForItemPosition(0), 0.05);
}

}  // namespace
}  // namespace combine_tests
