/*
 * The tests cover the combine window from its layout to the hand-over of a combined item. Items
 * enter the four quadrants by a tap on an inventory slot, by a drop or by a direct call, and the
 * hammer then compares them with the recipes. A match changes the inventory and the saved values
 * at once and starts an animation that locks both screens; a mismatch shows an X that fades. Much
 * of the state is shared between CombineUI and InventoryUI, so the tests check both sides. Tests
 * that loop over cases with StartWithItems call StopLevel after each one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "tests/Scripts/Scene/GeneralUI/UITestSupport.h"
#include "tests/Scripts/Scene/InGameUI/CombineTestFixture.h"

namespace combine_tests {
namespace {

using ui_tests::ExpectBox;

// Fractions of the frame's box: left, right, top, bottom.
struct FrameFractions {
  // Looked up in the window for the parts of the frame. For the result slot and the remove button
  // it is a mere label.
  const char* ComponentID;
  // The order is left, right, top, bottom, whereas Vector4QVL holds left, top, right, bottom.
  // InFrame does the reordering.
  double Left;
  double Right;
  double Top;
  double Bottom;
};

// A frame {100, 50, 300, 150} with Left 0.25, Right 0.5, Top 0.1 and Bottom 0.6 gives {150, 60,
// 200, 110}. Fractions below 0 or above 1 are allowed and reach beyond the frame.
Vector4QVL InFrame(const Vector4QVL& Frame, const FrameFractions& Part) {
  const double Width = Frame.Z - Frame.X;
  const double Height = Frame.W - Frame.Y;
  return {Frame.X + Part.Left * Width, Frame.Y + Part.Top * Height, Frame.X + Part.Right * Width,
          Frame.Y + Part.Bottom * Height};
}

class CombineUITest : public CombineTest {
 protected:
  void ExpectPartsInFrame() const {
    const FrameFractions Parts[] = {
        {"CombineQuadrant_0", 0.09586, 0.27920, 0.15277, 0.45870},
        {"CombineQuadrant_1", 0.33263, 0.51388, 0.15716, 0.45782},
        {"CombineQuadrant_2", 0.09743, 0.27920, 0.53907, 0.84622},
        {"CombineQuadrant_3", 0.33263, 0.51441, 0.53907, 0.84358},
        {"HammerImage", 0.53455, 0.67313, 0.37313, 0.64324},
        {"CombineBaseBack1", 0.08748, 0.28654, 0.14047, 0.47012},
        {"CombineBaseBack5", 0.67941, 0.90571, 0.30817, 0.68981},
        {"XImage", 0.67784, 0.90885, 0.30729, 0.69420},
    };
    // Read at the time of the call, so the same fractions can be checked again after a resize.
    const Vector4QVL Frame = Window().CombineImage->GetComponentDimension();
    for (const FrameFractions& Part : Parts) {
      SCOPED_TRACE(Part.ComponentID);
      const BaseComponent* Component = Window().GetComponentByName(Part.ComponentID);
      ASSERT_NE(Component, nullptr);
      ExpectBox(Component->GetComponentDimension(), InFrame(Frame, Part), 0.05);
    }
    // The slot for the result is checked through the box the window computes for it and not
    // through a component.
    ExpectBox(Window().GetPositionForLastCombineQuad(),
              InFrame(Frame, {"result slot", 0.68832, 0.90100, 0.32046, 0.68102}), 0.05);
  }

  // The remove button on a quadrant's top-right corner, reaching beyond it.
  void ExpectRemoveButtonOn(int Quadrant) const {
    // Measured against the quadrant and not the frame. On a quadrant of 200 by 200 the button
    // reaches about 23.5 beyond the right edge and 19 above the top. The quadrant must hold an
    // item, because picture and button exist only while it does.
    const Vector4QVL Q = Window().GetComponentByName("CombineQuadrant_" + std::to_string(Quadrant))->GetComponentDimension();
    const BaseComponent* Remove = Window().GetComponentByName("CombineImageXButton_" + std::to_string(Quadrant));
    ASSERT_NE(Remove, nullptr);
    ExpectBox(Remove->GetComponentDimension(), InFrame(Q, {"remove", 0.78, 1.11732, -0.095, 0.21053}), 0.05);
    ExpectBox(Window().GetComponentByName("CombineImage_" + std::to_string(Quadrant))->GetComponentDimension(), Q, 0.05);
  }

  std::vector<std::string> Quadrants() const {
    // Copied into a vector, so a test can compare all four quadrants at once, with "none" for an
    // empty one.
    return {Window().LoadedCombineItems.begin(), Window().LoadedCombineItems.end()};
  }

  double XAlpha() const { return Window().XImage->GetComponentAlpha(); }
};

TEST_F(CombineUITest, TheWindowStartsClosedAndEmptyBetweenTheIconBarAndTheInventory) {
  StartWithItems({"item_carkeys"});
  CombineUI& Combine = Window();
  EXPECT_EQ(Combine.GetName(), "CombineUI");
  EXPECT_EQ(Combine.GetAssetPath(), "Assets/UI/InGame/");
  EXPECT_DOUBLE_EQ(Combine.BlackRectTargetAlpha, 0.45);
  EXPECT_FALSE(Combine.IsVisible());
  EXPECT_EQ(Quadrants(), std::vector<std::string>(4, "none"));
  EXPECT_EQ(Combine.LatestQuadPosition, -1);
  for (const char* ID : {"HammerImage", "CombineQuadrant_0", "WindowForeground", "WindowBackground"}) {
    // The parts exist from the start, so they have to be locked while the window is closed or they
    // would take taps meant for the game.
    EXPECT_TRUE(Combine.GetComponentByName(ID)->bLockInteraction) << ID;
  }
  EXPECT_EQ(Combine.CombineImage->GetZIndex(), 1);
  EXPECT_EQ(Combine.HammerImage->GetZIndex(), 2);
  EXPECT_EQ(Combine.ItemRectComponents.size(), 4u);
  // The inventory comes after the combine window, as its slots and its combine button are tapped
  // while the window is open.
  EXPECT_LT(Interface().IconUINode->GetIndex(), Combine.GetIndex());
  EXPECT_LT(Combine.GetIndex(), Inventory().GetIndex());
  EXPECT_LT(Inventory().GetIndex(), Interface().CameraUINode->GetIndex());
}

TEST_F(CombineUITest, EveryPartIsLaidOutInsideTheFrameAlsoAfterAResize) {
  StartWithItems({"item_carkeys"});
  // Fills a quadrant without opening the window, since the remove button is there only for a
  // filled one.
  Window().SetItemInCombinePosition("item_carkeys", 2);
  ExpectPartsInFrame();
  ExpectRemoveButtonOn(2);

  // A 4:3 window, so its width and height change by different factors and a part tied to the
  // window instead of the frame would be off.
  platform::Window::SetSize({1440, 1080});
  StepFrames(2);
  const Vector4QVL Frame = Window().CombineImage->GetComponentDimension();
  EXPECT_NEAR((Frame.Z - Frame.X) / (Frame.W - Frame.Y), 1.677, 0.01) << "the frame keeps its aspect";
  ExpectPartsInFrame();
  ExpectRemoveButtonOn(2);
}

TEST_F(CombineUITest, QuadrantIDsNameTheirQuadrant) {
  // "Anything" names no quadrant and still gives 3, so a caller cannot tell such an ID from
  // quadrant 3.
  const std::pair<const char*, int> Cases[] = {
      {"CombineQuadrant_0", 0}, {"CombineQuadrant_1", 1}, {"CombineImageXButton_2", 2},
      {"CombineImageXButton_3", 3}, {"Anything", 3},
  };
  for (const auto& [ID, Quadrant] : Cases) EXPECT_EQ(CombineUI::GetIntForCombineQuadrantID(ID), Quadrant) << ID;
}

TEST_F(CombineUITest, ItemsFillTheFirstFreeQuadrantAndADropReplacesTheOccupant) {
  StartWithItems({"item_carkeys", "item_map", "item_rope", "item_string", "item_battery"});
  OpenWindow();
  EXPECT_TRUE(Window().AddItemToCombinePositions("item_carkeys"));
  EXPECT_TRUE(Window().AddItemToCombinePositions("item_map"));
  EXPECT_FALSE(Window().AddItemToCombinePositions("item_map")) << "a name lies in the window once";
  // The drop takes two calls in this order: the first marks the quadrant under the item, the
  // second puts the item there and sets the mark back to -1.
  Window().CombineQuadrant("CombineQuadrant_0");
  Window().HandleItemDragEvent("item_rope");
  EXPECT_EQ(Quadrants(), (std::vector<std::string>{"item_rope", "item_map", "none", "none"}));
  EXPECT_EQ(Window().LatestQuadPosition, -1);
  EXPECT_TRUE(Window().AddItemToCombinePositions("item_string"));
  // Possible again because the drop pushed item_carkeys out of quadrant 0. It now lands in
  // quadrant 3, the last free one.
  EXPECT_TRUE(Window().AddItemToCombinePositions("item_carkeys"));
  EXPECT_FALSE(Window().AddItemToCombinePositions("item_battery")) << "all four are full";
  EXPECT_EQ(Quadrants(), (std::vector<std::string>{"item_rope", "item_map", "item_string", "item_carkeys"}));

  platform::Log::ClearCaptured();
  // No quadrant is marked here, so the drop is reported and the quadrants stay as they are.
  Window().HandleItemDragEvent("item_battery");
  EXPECT_EQ(CountLog("ERROR: LatestQuadPosition < 0"), 1u);
  EXPECT_EQ(Quadrants()[0], "item_rope");
}

TEST_F(CombineUITest, RemoveButtonsEmptyTheirQuadrantAndTheInventoryShowsTheItemAgain) {
  StartWithItems({"item_carkeys", "item_map"});
  OpenWindow();
  // Slot 1 is the second item, yet it goes to quadrant 0, the first free one. The item stays in
  // the inventory, dimmed to 0.25 and with its slot disabled.
  Tap(SlotCentre(1));
  ASSERT_EQ(Quadrants()[0], "item_map");
  EXPECT_DOUBLE_EQ(PictureAlpha(1), 0.25);
  EXPECT_TRUE(IsSlotDisabled(1));
  StepFrames(1);
  // Cleared after the frame, so the counts below belong to the tap on the remove button alone.
  platform::Log::ClearCaptured();
  Tap(Window().GetComponentByName("CombineImageXButton_0")->GetComponentDimension().GetCenter());
  StepFrames(1);
  // The five list indices from the top of the view are set; the three past the end have no picture.
  for (int Missing = 2; Missing < 5; ++Missing) {
    EXPECT_EQ(CountLog("ERROR: SetAlphaForCombineInventoryImage has null ImageID ItemImage_" + std::to_string(Missing)),
              1u);
  }
  EXPECT_EQ(Quadrants()[0], "none");
  EXPECT_FALSE(Window().DoesComponentExistByName("CombineImage_0"));
  EXPECT_FALSE(Window().DoesComponentExistByName("CombineImageXButton_0"));
  EXPECT_DOUBLE_EQ(PictureAlpha(1), 1.0);
  EXPECT_FALSE(IsSlotDisabled(1));
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_carkeys", "item_map"}));

  platform::Log::ClearCaptured();
  Window().CombineXButton("CombineImageXButton_3");
  EXPECT_EQ(CountLog("ERROR: no items loaded at quad position 3"), 1u);
}

TEST_F(CombineUITest, ClosingShowsEveryItemAtOnceAndEmptiesTheQuadrantsAtTheEndOfTheFade) {
  StartWithItems({"item_carkeys", "item_map", "item_rope"});
  OpenWindow();
  // Slots 0 and 2 fill quadrants 0 and 1: the place in the window follows the order of the taps
  // and not the slot number.
  Tap(SlotCentre(0));
  Tap(SlotCentre(2));
  ASSERT_EQ(Quadrants(), (std::vector<std::string>{"item_carkeys", "item_rope", "none", "none"}));
  CloseWindow();
  EXPECT_FALSE(Window().bIsWindowOpen);
  EXPECT_TRUE(Inventory().CombineButton.IsValid());
  for (int Index : {0, 1, 2}) {
    EXPECT_DOUBLE_EQ(PictureAlpha(Index), 1.0) << Index;
    EXPECT_FALSE(IsSlotDisabled(Index)) << Index;
  }
  EXPECT_EQ(Quadrants(), std::vector<std::string>(4, "none"));
  EXPECT_FALSE(Window().IsVisible());
  EXPECT_EQ(HeldItems(), (std::vector<std::string>{"item_carkeys", "item_map", "item_rope"}));
}

TEST_F(CombineUITest, TheQuadrantsKeepTheirItemsDuringTheClosingFade) {
  StartWithItems({"item_carkeys"});
  OpenWindow();
  Tap(SlotCentre(0));
  // Called directly instead of through CloseWindow, which would wait out the whole fade. True
  // means that the close has begun.
  ASSERT_TRUE(Window().FadeOutWindow());
  StepSeconds(0.2);
  // At 0.2 s the quadrants are still filled, at 0.4 s they are empty, so the fade ends between the
  // two.
  EXPECT_EQ(Quadrants()[0], "item_carkeys");
  EXPECT_DOUBLE_EQ(PictureAlpha(0), 1.0) << "opaque from the start of the close";
  StepSeconds(0.2);
  EXPECT_EQ(Quadrants()[0], "none");
}

struct RecipeCase {
  std::vector<std::string> Held;
  // Quadrant by quadrant; "none" leaves one empty.
  std::vector<std::string> Loaded;
  // The entry of the main save that records the recipe, and the value it gets.
  const char* Key;
  const char* Value;
  const char* Result;
  // Part of a recorded sound line, found as a substring.
  const char* Sound;
};

TEST_F(CombineUITest, EachRecipeConsumesItsIngredientsStoresItsValueAndHandsOverItsResult) {
  // The ingredients lie in different quadrants, with gaps and in either order, because a recipe
  // depends on what is loaded and not on where. Two cases hold an extra item that must survive.
  const RecipeCase Cases[] = {
      {{"item_dart_blue", "item_string"}, {"item_string", "none", "none", "item_dart_blue"}, "2_Dart", "combined_blue",
       "item_dart_string_blue", "sfx_item_takeequipment_02"},
      {{"item_carkeys", "item_dart_red", "item_string"}, {"item_dart_red", "none", "none", "item_string"}, "2_Dart",
       "combined_red", "item_dart_string_red", "sfx_item_takeequipment_02"},
      {{"item_dart_green", "item_string"}, {"none", "item_dart_green", "item_string", "none"}, "2_Dart",
       "combined_green", "item_dart_string_green", "sfx_item_takeequipment_02"},
      {{"item_screwdriverbit", "item_map", "item_screwdriver"}, {"item_screwdriver", "item_screwdriverbit", "none", "none"},
       "1_Screwdriver", "combined", "item_screwdrivercomplete", "sfx_item_takeequipment_02"},
  };
  for (const RecipeCase& Case : Cases) {
    SCOPED_TRACE(Case.Result);
    StartWithItems(Case.Held);
    OpenWindow();
    for (int Quadrant = 0; Quadrant < 4; ++Quadrant) {
      if (Case.Loaded[Quadrant] != "none") Window().SetItemInCombinePosition(Case.Loaded[Quadrant], Quadrant);
    }
    // The sounds of opening the window must not count for the build.
    ClearSoundLines();
    TapBuild();
    // Unused items keep their order and the result goes to the end. Holding carkeys, a red dart
    // and a string, the red recipe leaves carkeys and then item_dart_string_red.
    std::vector<std::string> Expected;
    for (const std::string& Item : Case.Held) {
      if (std::find(Case.Loaded.begin(), Case.Loaded.end(), Item) == Case.Loaded.end()) Expected.push_back(Item);
    }
    Expected.push_back(Case.Result);
    EXPECT_EQ(HeldItems(), Expected);
    // No time has passed since the tap, so the save is written by the build itself and does not
    // wait for the animation.
    EXPECT_EQ(ReadMainFromDisk(Case.Key).AsString(), Case.Value);
    EXPECT_EQ(Quadrants(), std::vector<std::string>(4, "none"));
    const std::vector<std::string> Lines = SoundLines();
    EXPECT_TRUE(std::any_of(Lines.begin(), Lines.end(), [&Case](const std::string& Line) {
      return Line.find(Case.Sound) != std::string::npos;
    }));
    // Outlasts the hand-over, after which the inventory has to be free again.
    StepSeconds(3.1);
    EXPECT_FALSE(Inventory().IsInventoryLocked());
    EXPECT_TRUE(Window().bIsWindowOpen) << "the window stays open after a build";
    StopLevel();
  }
}

TEST_F(CombineUITest, AnythingButExactlyTheIngredientsShowsTheX) {
  // No item, a right pair with one item too many, half a recipe, and two ingredients of different
  // recipes.
  const std::vector<std::vector<std::string>> Cases = {
      {"none", "none", "none", "none"},
      {"item_dart_red", "item_string", "item_carkeys", "none"},
      {"item_screwdriver", "none", "none", "none"},
      {"item_dart_red", "item_dart_blue", "none", "none"},
  };
  for (const std::vector<std::string>& Loaded : Cases) {
    SCOPED_TRACE(Loaded[0] + " " + Loaded[1] + " " + Loaded[2]);
    StartWithItems({"item_dart_red", "item_dart_blue", "item_string", "item_carkeys", "item_screwdriver"});
    OpenWindow();
    for (int Quadrant = 0; Quadrant < 4; ++Quadrant) {
      if (Loaded[Quadrant] != "none") Window().SetItemInCombinePosition(Loaded[Quadrant], Quadrant);
    }
    TapBuild();
    EXPECT_DOUBLE_EQ(XAlpha(), 0.8);
    // A failed build takes nothing: the quadrants, the number of items and the hammer stay as they
    // were.
    EXPECT_EQ(Quadrants(), Loaded);
    EXPECT_EQ(Inventory().NumberOfItems, 5);
    EXPECT_FALSE(Window().HammerImage->bLockInteraction);
    StopLevel();
  }
}

TEST_F(CombineUITest, TheXStaysForASecondThenFadesAndAFailedBuildDuringTheFadeShowsItAgain) {
  StartWithItems({"item_carkeys"});
  OpenWindow();
  TapBuild();
  StepSeconds(0.95);
  EXPECT_DOUBLE_EQ(XAlpha(), 0.8);
  // This is 1.475 s after the build, so about 0.475 s of the fade have run. A linear fade leaves
  // about 0.35, which the tolerance of 0.06 around 0.4 covers.
  StepSeconds(0.1 + 0.425);
  EXPECT_NEAR(XAlpha(), 0.4, 0.06) << "halfway through the 0.85 s fade";
  TapBuild();
  EXPECT_DOUBLE_EQ(XAlpha(), 0.8);
  StepSeconds(0.95);
  EXPECT_DOUBLE_EQ(XAlpha(), 0.8) << "a full second again";
  // The second X has had 1.95 s, more than its 1.0 s and the 0.85 s of fading.
  StepSeconds(0.1 + 0.9);
  EXPECT_DOUBLE_EQ(XAlpha(), 0.0);
}

TEST_F(CombineUITest, ABuildThatIsRefusedLeavesAFadingXToFadeOut) {
  enum class Refusal { InventorySlides, FlashlightNotAllowed };
  for (const Refusal Case : {Refusal::InventorySlides, Refusal::FlashlightNotAllowed}) {
    SCOPED_TRACE(Case == Refusal::InventorySlides ? "the inventory slides" : "the flashlight is not allowed");
    // Six items are more than the five the list shows, so it can slide. The value "no" makes the
    // flashlight recipe refused.
    StartWithItems({"item_carkeys", "item_map", "item_rope", "item_flashlight_off", "item_battery", "item_string"}, {},
                   {{"3_PipeFlashlight", "no"}});
    OpenWindow();
    Window().SetItemInCombinePosition("item_carkeys", 0);
    TapBuild();
    // The fade is 0.3 s in, so the X is partly transparent. The asserts below make sure of it, as
    // the test means nothing with a full or a vanished X.
    StepSeconds(1.0 + 0.3);
    ASSERT_GT(XAlpha(), 0.2);
    ASSERT_LT(XAlpha(), 0.8);
    if (Case == Refusal::InventorySlides) {
      Inventory().InventoryArrow("InventoryArrowDown");
      ASSERT_TRUE(Inventory().bIsAnimatingItems);
      Window().CombineBuildButton("HammerImage");
    } else {
      // Clears item_carkeys out of quadrant 0 first, as exactly the flashlight and the battery
      // must be loaded to reach the refusal.
      Window().RemoveAllCombineItems();
      Window().SetItemInCombinePosition("item_flashlight_off", 0);
      Window().SetItemInCombinePosition("item_battery", 1);
      TapBuild();
      ASSERT_EQ(Interface().LabelUINode->MainLabelText->GetText(), "INGAMETEXT_679");
    }
    // Now 1.9 s after the failed build, just past the end of the fade at 1.85 s. An X shown anew
    // by the refusal would still be at 0.8, and a fade cut short would have stopped partway.
    StepSeconds(0.6);
    EXPECT_DOUBLE_EQ(XAlpha(), 0.0) << "the fade has run to its end";
    CloseWindow();
    // Opening the window again must not bring back an old X.
    OpenWindow();
    EXPECT_DOUBLE_EQ(XAlpha(), 0.0);
    StopLevel();
  }
}

TEST_F(CombineUITest, TheBatteryGoesIntoAFlashlightOnlyWhileThePipeFlashlightIsOff) {
  struct FlashlightCase {
    const char* Flashlight;
    const char* PipeFlashlight;
    bool bCombines;
  };
  // The saved "3_PipeFlashlight" decides and not the flashlight held: both kinds work with "off",
  // while "no" and "on" refuse.
  const FlashlightCase Cases[] = {
      {"item_flashlight_off", "off", true},
      {"item_flashlight_on", "off", true},
      {"item_flashlight_off", "no", false},
      {"item_flashlight_on", "on", false},
  };
  for (const FlashlightCase& Case : Cases) {
    SCOPED_TRACE(std::string(Case.Flashlight) + " " + Case.PipeFlashlight);
    StartWithItems({Case.Flashlight, "item_battery"}, {}, {{"3_PipeFlashlight", Case.PipeFlashlight}});
    OpenWindow();
    Window().SetItemInCombinePosition("item_battery", 0);
    Window().SetItemInCombinePosition(Case.Flashlight, 1);
    TapBuild();
    if (Case.bCombines) {
      // The battery alone is used up; the flashlight stays in the inventory as it was.
      EXPECT_EQ(HeldItems(), std::vector<std::string>{Case.Flashlight});
      EXPECT_EQ(ReadMainFromDisk("3_Battery").AsString(), "combined");
      EXPECT_EQ(Quadrants(), std::vector<std::string>(4, "none"));
    } else {
      EXPECT_EQ(HeldItems(), (std::vector<std::string>{Case.Flashlight, "item_battery"}));
      EXPECT_EQ(Quadrants(), (std::vector<std::string>{"item_battery", Case.Flashlight, "none", "none"}));
      EXPECT_EQ(Interface().LabelUINode->MainLabelText->GetText(), "INGAMETEXT_679");
      EXPECT_DOUBLE_EQ(XAlpha(), 0.0) << "no X for a refused flashlight";
      EXPECT_FALSE(Window().HammerImage->bLockInteraction);
    }
    StopLevel();
  }
}

TEST_F(CombineUITest, DuringTheHandOverTheWindowCannotCloseOrBuildAndTheInventoryTakesNothing) {
  StartWithItems({"item_dart_red", "item_string"});
  OpenWindow();
  Window().SetItemInCombinePosition("item_dart_red", 0);
  Window().SetItemInCombinePosition("item_string", 1);
  TapBuild();
  // The locks checked below belong to this animation, so the test stops here if it has not
  // started.
  ASSERT_TRUE(Inventory().bIsAnimatingCombineItem);
  EXPECT_TRUE(Window().HammerImage->bLockInteraction);
  EXPECT_TRUE(Inventory().CombineButton->bLockInteraction);
  StepSeconds(0.5);
  // A point near the top right corner, on the window's background, where a tap would normally
  // close it.
  Tap({1900.0, 20.0});
  StepSeconds(0.5);
  EXPECT_TRUE(Window().bIsWindowOpen) << "the background does not close it";
  EXPECT_FALSE(Window().FadeOutWindow());
  EXPECT_FALSE(Inventory().TakeItem("item_carkeys"));
  // The steps add up to 3.1 s since the build, by which time the hand-over is over and the same
  // TakeItem succeeds.
  StepSeconds(2.1);
  EXPECT_FALSE(Window().bIsAnimatingWindow);
  EXPECT_FALSE(Window().HammerImage->bLockInteraction);
  EXPECT_FALSE(Inventory().CombineButton->bLockInteraction);
  EXPECT_TRUE(Inventory().TakeItem("item_carkeys"));
}

TEST_F(CombineUITest, AHandOverStartedWhileTheWindowOpensStillKeepsItOpenUntilTheResultArrives) {
  StartWithItems({"item_dart_red", "item_string"});
  Tap(Inventory().CombineButton->GetComponentDimension().GetCenter());
  // Short enough for the opening fade to be still running when the build starts, so two animations
  // overlap.
  StepSeconds(0.1);
  ASSERT_TRUE(Window().bIsAnimatingWindow);
  Window().SetItemInCombinePosition("item_dart_red", 0);
  Window().SetItemInCombinePosition("item_string", 1);
  TapBuild();
  ASSERT_TRUE(Inventory().bIsAnimatingCombineItem);
  StepSeconds(0.4);
  // Both animations use this one flag, so the one that ends first must not clear it for the other.
  EXPECT_TRUE(Window().bIsAnimatingWindow) << "the end of the opening fade does not end the hand-over";
  Tap({1900.0, 20.0});
  StepSeconds(0.4);
  EXPECT_TRUE(Window().bIsWindowOpen);
  StepSeconds(2.3);
  EXPECT_FALSE(Window().bIsAnimatingWindow);
  // The tap that had no effect during the hand-over now closes the window, and the flag changes at
  // once, before the fade.
  Tap({1900.0, 20.0});
  EXPECT_FALSE(Window().bIsWindowOpen);
}

TEST_F(CombineUITest, ABuildWhileTheInventorySlidesIsRefusedAndLeavesNothingLocked) {
  StartWithItems({"item_dart_red", "item_string", "item_carkeys", "item_map", "item_rope", "item_battery"});
  OpenWindow();
  // Loaded before the slide starts and left in place by the refusal, which is why the last
  // TapBuild works without loading them again.
  Window().SetItemInCombinePosition("item_dart_red", 0);
  Window().SetItemInCombinePosition("item_string", 1);
  Inventory().InventoryArrow("InventoryArrowDown");
  ASSERT_TRUE(Inventory().bIsAnimatingItems);
  platform::Log::ClearCaptured();
  // Called directly, so the refusal comes from the build itself, whatever the buttons do with taps
  // during the slide.
  Window().CombineBuildButton("HammerImage");
  EXPECT_EQ(CountLog("WARNING: the inventory is busy, CombineBuildButton is refused"), 1u);
  EXPECT_EQ(Inventory().NumberOfItems, 6);
  EXPECT_FALSE(Window().HammerImage->bLockInteraction);
  EXPECT_FALSE(Window().FadeOutWindow()) << "no close while the items slide";
  // Long enough for the slide to end and release the inventory.
  StepSeconds(1.0);
  EXPECT_FALSE(Inventory().IsInventoryLocked());
  TapBuild();
  EXPECT_EQ(HeldItems().back(), "item_dart_string_red");
}

}  // namespace
}  // namespace combine_tests
