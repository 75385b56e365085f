/*
 * Checks the inventory panel in two layers. The plain tests feed tables of numbers to the static
 * rules for paging, sliding and geometry, while the fixture tests run the panel inside a started
 * level. A fixture test writes a list of item names to the store, starts the level, steps time
 * until the interface answers, then taps or calls and compares the panel's state, its components
 * and the saved values. Slides and label fades take time, so the seconds stepped between an action
 * and its check are part of what is tested. The numbers proved in the rule tests come back as
 * expected views and durations in the level tests.
 */
#include "Scripts/Scene/InGameUI/InventoryUI.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Window.h"
#include "Platform/Display/Image/Texture.h"
#include "Platform/Display/Nodes/TextLabel.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Components/Interface/Rect/RectContainerComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Level/LevelNames.h"
#include "Scripts/Level/Levels.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InGame/SceneManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/CombineUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryLayout.h"
#include "Scripts/Scene/InGameUI/InventoryModel.h"
#include "tests/Scripts/Scene/SceneTestFixture.h"

namespace scene_tests {
namespace {

using platform::Variant;
using platform::Vec2;

// Tolerance for values that come from the same formula on both sides. Fractions written out to
// five places need the wider tolerances given where they are used.
constexpr double Near = 1e-6;

// Paging rules

TEST(InventoryModelRules, TheViewRuleShowsFivePerPageAndTheLastFiveOnTheLastPage) {
  // N is the item count and T the expected index at the top of the view. With 12 items page 1
  // starts at 5, but page 2 starts at 12 - 5 = 7 instead of 10, so the last page is still full.
  struct Case {
    int N, Page, T;
  };
  for (const Case& Each : std::vector<Case>{
           {0, 0, 0}, {3, 0, 0}, {5, 0, 0}, {6, 0, 0}, {6, 1, 1}, {12, 0, 0}, {12, 1, 5}, {12, 2, 7}, {25, 4, 20},
           {25, 3, 15}}) {
    SCOPED_TRACE(std::to_string(Each.N) + " items, page " + std::to_string(Each.Page));
    // The highest page goes in as an argument, so the rule can tell the last page from the others.
    // For 25 items it is 4, and page 4 starts at 25 - 5 = 20.
    EXPECT_EQ(InventoryModel::TopMostItemIndexFor(Each.N, Each.Page, InventoryModel::MaxItemPositionFor(Each.N)),
              Each.T);
  }
  EXPECT_EQ(InventoryModel::MaxItemPositionFor(0), 0);
  // A full page adds no empty one after it: five items stay on page 0, and the sixth opens page 1.
  EXPECT_EQ(InventoryModel::MaxItemPositionFor(5), 0);
  EXPECT_EQ(InventoryModel::MaxItemPositionFor(6), 1);
  EXPECT_EQ(InventoryModel::MaxItemPositionFor(12), 2);
  EXPECT_EQ(InventoryModel::MaxItemPositionFor(25), 4);
  // However large the count, the page number is capped.
  EXPECT_EQ(InventoryModel::MaxItemPositionFor(100000), InventoryModel::MaxPages);
}

TEST(InventoryModelRules, SlotsShowListIndicesOnlyWhereAnItemIs) {
  // Global is the list index, T + Slot, or -1 when there is nothing to show. Slot 4 with T = 7
  // gives 11, the last of 12 items; slot 5 is outside the five slots, and slot 3 of a three-item
  // list is past its end.
  struct Case {
    int Slot, N, T, Global;
  };
  for (const Case& Each : std::vector<Case>{{0, 0, 0, -1},
                                            {0, 3, 0, 0},
                                            {2, 3, 0, 2},
                                            {3, 3, 0, -1},
                                            {4, 5, 0, 4},
                                            {0, 12, 7, 7},
                                            {4, 12, 7, 11},
                                            {5, 12, 7, -1},
                                            {-1, 12, 7, -1}}) {
    SCOPED_TRACE("slot " + std::to_string(Each.Slot) + " of " + std::to_string(Each.N));
    EXPECT_EQ(InventoryModel::GlobalIndexForSlot(Each.Slot, Each.N, Each.T), Each.Global);
  }
}

TEST(InventoryModelRules, ArrowsPageByFiveOrToTheEnds) {
  // Delta is the signed change of the top index T, cut short at the ends. Going down from 5 with
  // 12 items moves by 2, because the last top index is 7; going up from 2 moves by -2, not -5.
  struct Case {
    bool bUp;
    int T, N, Delta;
  };
  for (const Case& Each : std::vector<Case>{{false, 0, 12, 5},
                                            {false, 5, 12, 2},
                                            {false, 7, 12, 0},
                                            {true, 7, 12, -5},
                                            {true, 2, 12, -2},
                                            {true, 0, 12, 0},
                                            {false, 0, 5, 0},
                                            {false, 0, 3, 0}}) {
    SCOPED_TRACE(std::string(Each.bUp ? "up" : "down") + " from " + std::to_string(Each.T));
    EXPECT_EQ(InventoryModel::GetDeltaForTopMostItemIndex(Each.bUp, Each.T, Each.N), Each.Delta);
  }
}

TEST(InventoryModelRules, AnAnchoredSlideMovesOnlyTheSlotsBeyondTheRemovedOne) {
  // An anchor of -1 moves all slots. Otherwise the anchor is the emptied slot: with offset 1 and
  // anchor 2, slot 3 gives up its picture and slot 2 only receives one, while slot 1 stays still.
  // Offset -1 mirrors this, so slot 1 moves and slot 3 rests.
  struct Case {
    int Offset, Anchor, Slot;
    bool bOff, bOn;
  };
  for (const Case& Each : std::vector<Case>{{5, -1, 0, true, true},
                                            {-3, -1, 4, true, true},
                                            {1, 2, 1, false, false},
                                            {1, 2, 2, false, true},
                                            {1, 2, 3, true, true},
                                            {-1, 2, 1, true, true},
                                            {-1, 2, 2, false, true},
                                            {-1, 2, 3, false, false}}) {
    SCOPED_TRACE("offset " + std::to_string(Each.Offset) + " anchor " + std::to_string(Each.Anchor) + " slot " +
                 std::to_string(Each.Slot));
    // The last argument picks the side of the slide: true asks about pictures leaving a slot,
    // false about pictures arriving in it. The two answers differ at the anchor slot, which has
    // nothing left to send away.
    EXPECT_EQ(InventoryModel::ShouldSlideItemForArgs(Each.Offset, Each.Anchor, Each.Slot, true), Each.bOff);
    EXPECT_EQ(InventoryModel::ShouldSlideItemForArgs(Each.Offset, Each.Anchor, Each.Slot, false), Each.bOn);
  }
  // The sign of the offset does not matter, and five steps take far less than five times one step.
  // The level tests wait 0.8 s after a page change because that is just over 0.785 s.
  EXPECT_NEAR(InventoryModel::SlideDuration(1), 0.285, Near);
  EXPECT_NEAR(InventoryModel::SlideDuration(-1), 0.285, Near);
  EXPECT_NEAR(InventoryModel::SlideDuration(5), 0.785, Near);
}

TEST(InventoryModelRules, ARemovalClosesTheListUpTowardsTheKeptItems) {
  // The four numbers of a view are item count, page, top index and highest page. Direction 1 means
  // the top index stays and the items below move up; -1 means the top index drops by one and the
  // items above move down.
  struct Case {
    const char* Name;
    InventoryModel::View Before;
    InventoryModel::View After;
    int Direction;
  };
  for (const Case& Each : std::vector<Case>{
           {"five items", {5, 0, 0, 0}, {4, 0, 0, 0}, 1},
           {"last page of seven", {7, 1, 2, 1}, {6, 1, 1, 1}, -1},
           {"middle page of twelve", {12, 1, 5, 2}, {11, 1, 5, 2}, 1},
           {"last page of twelve", {12, 2, 7, 2}, {11, 2, 6, 2}, -1},
           {"six items become one page", {6, 1, 1, 1}, {5, 0, 0, 0}, -1},
           {"eleven items lose their last page", {11, 1, 5, 2}, {10, 1, 5, 1}, 1},
       }) {
    SCOPED_TRACE(Each.Name);
    // The rule gets the view and not the removed slot, so the new view is the same whichever shown
    // item goes. From 11 items on page 1, ten are left and page 1 becomes the last one; its top is
    // 10 - 5 = 5 as before, hence direction 1.
    const InventoryModel::Removal Change = InventoryModel::ViewAfterRemoval(Each.Before);
    EXPECT_EQ(Change.After.NumberOfItems, Each.After.NumberOfItems);
    EXPECT_EQ(Change.After.ItemPosition, Each.After.ItemPosition);
    EXPECT_EQ(Change.After.TopMostItemIndex, Each.After.TopMostItemIndex);
    EXPECT_EQ(Change.After.MaxItemPosition, Each.After.MaxItemPosition);
    EXPECT_EQ(Change.Direction, Each.Direction);
  }
}

// Geometry

TEST(InventoryLayoutRules, TheFiveSlotsAreInterpolatedBetweenTheFirstAndTheLast) {
  const std::array<double, 20> Constraints = InventoryLayout::ComputeItemConstraints();
  // The tops are evenly spaced: (0.78117 - 0.22242) / 4 = 0.13969, so slot 1 starts at 0.22242 +
  // 0.13969 = 0.36211. The bottoms have their own step of 0.13937, which makes the lower slots
  // slightly shorter.
  const double Tops[] = {0.22242, 0.36211, 0.50179, 0.64148, 0.78117};
  const double Bottoms[] = {0.33303, 0.47240, 0.61176, 0.75112, 0.89049};
  for (int Slot = 0; Slot < 5; ++Slot) {
    SCOPED_TRACE(Slot);
    const Vector4QVL Each = InventoryLayout::SlotConstraints(Constraints, Slot);
    // X and Z hold the left and top edges as fractions of the panel, while Y and W hold the right
    // and bottom edges as divisors. That is why those two are inverted before the comparison.
    EXPECT_DOUBLE_EQ(Each.X, 0.10526);
    EXPECT_NEAR(1.0 / Each.Y, 0.68860, 1e-5);
    EXPECT_NEAR(Each.Z, Tops[Slot], 1e-5);
    EXPECT_NEAR(1.0 / Each.W, Bottoms[Slot], 1e-5);
  }
  // The ratio is width over height. The panel tests expect the first value, which makes a strip
  // 1080 px high about 222.7 px wide.
  EXPECT_DOUBLE_EQ(InventoryLayout::InventoryAspectRatio(true), 1.0 / 4.85);
  EXPECT_DOUBLE_EQ(InventoryLayout::InventoryAspectRatio(false), 1.0 / 5.025);
}

TEST(InventoryLayoutRules, TheNameLabelMovesLeftByWhatItsTextBoxDidNotNeed) {
  const Vec2 Slot{100.0, 80.0};
  const Vec2 Centre{60.0, 300.0};
  // 2.75 slot widths at a scale of 1.25 give 343.75. The label keeps this width whatever the
  // widening; what changes is its left edge and the text box in it.
  const double Width = 2.75 * 100.0 * 1.25;
  for (int Widenings = 0; Widenings <= 2; ++Widenings) {
    SCOPED_TRACE(Widenings);
    const InventoryLayout::ItemLabelBoxes Boxes =
        InventoryLayout::ComputeItemLabelBoxes(Slot, Centre, 1.25, Widenings);
    // Each widening not used pulls the label left by 0.09 of its width. With none used the left
    // edge is 105 - 2 * 0.09 * 343.75 = 43.125; with both used it is 105.
    const double Left = 60.0 + 45.0 - (2 - Widenings) * 0.09 * Width;
    EXPECT_NEAR(Boxes.Label.X, Left, Near);
    EXPECT_NEAR(Boxes.Label.GetSize().x, Width, Near);
    EXPECT_NEAR(Boxes.Label.GetSize().y, 0.65 * 80.0 * 1.25, Near);
    EXPECT_NEAR(Boxes.Label.GetCenter().y, 300.0, Near);
    // The text box grows from 0.36 to 0.63 to 0.90 of the label's width, here from 123.75 to
    // 309.375, and stays centred in the label.
    EXPECT_NEAR(Boxes.Text.GetSize().x, (0.36 + 0.27 * Widenings) * Width, Near);
    EXPECT_NEAR(Boxes.Text.GetCenter().x, Boxes.Label.GetCenter().x, Near);
    // Picture numbers start at 1 and widenings at 0, so the two differ by one. The label test
    // further down turns the number back into a widening.
    EXPECT_EQ(InventoryLayout::ItemLabelImageName(Widenings), "Label/item_label_0" + std::to_string(Widenings + 1) + ".png");
  }
  // The second argument counts the steps towards smaller letters: 400 * 0.1125 = 45 at step 0 and
  // 400 * 0.0625 = 25 at step 20. The label test uses the same two factors as its standard and
  // smallest size.
  EXPECT_NEAR(InventoryLayout::ItemLabelFontSize(400.0, 0), 45.0, Near);
  EXPECT_NEAR(InventoryLayout::ItemLabelFontSize(400.0, 20), 25.0, Near);
}

// The panel in the in-game level

std::string Item(int Index) { return "item_thing" + std::to_string(Index); }

// The number in a name is the item's first place in the list, so after a removal the names show
// which items moved up.
std::vector<std::string> Items(int Count) {
  std::vector<std::string> Names;
  for (int Index = 0; Index < Count; ++Index) Names.push_back(Item(Index));
  return Names;
}

// Level fixture for the panel. Its helpers find components by the names the panel gives them, so a
// renamed component breaks them here in one place.
class InventoryUITest : public SceneTest {
 protected:
  void SetUp() override {
    SceneTest::SetUp();
    RegisterLocation(13);
    AddPicture("Assets/UI/InGame/Inventory/inventory_main.png", 20, 97);
    AddPicture("Assets/UI/InGame/Inventory/inventory_back.png", 20, 97);
    AddPicture("Assets/UI/InGame/Inventory/ItemBackground.png", 16, 16);
    AddPicture("Assets/UI/InGame/Label/main_label.png", 65, 10);
    // One picture for each possible widening of the name label, from none to two.
    for (int Width = 1; Width <= 3; ++Width) {
      AddPicture("Assets/UI/InGame/Label/item_label_0" + std::to_string(Width) + ".png", 40, 10);
    }
    // Thirty pictures cover the highest item number the tests use, which is 24.
    for (int Index = 0; Index < 30; ++Index) AddItemPicture(Item(Index));
  }

  void AddItemPicture(const std::string& Name) { AddPicture("Assets/UI/InGame/Items/" + Name + ".png", 16, 16); }

  // A continued game at location 13 holding the items, with the interface usable.
  void StartWith(const std::vector<std::string>& Held, int Page = 0,
                 const std::map<std::string, Variant>& Extra = {}) {
    PrepareContinuedGame(13);
    // Extra goes in first and try_emplace does not overwrite, so its entries win over the derived
    // ones. That lets a test store a count that disagrees with the names.
    std::map<std::string, Variant> Values = Extra;
    Values.try_emplace("NumberOfItems", static_cast<int>(Held.size()));
    Values.try_emplace("ItemPosition", Page);
    for (size_t Index = 0; Index < Held.size(); ++Index) Values.try_emplace("Item" + std::to_string(Index), Held[Index]);
    // The values must be stored before the level starts, as the panel takes its list and page from
    // them at the start.
    StoreInMain(Values);
    StartInGameLevel();
    // The interface is still locked 1.5 s after the start and free at 1.6 s, as the real-level
    // test shows. A shorter wait would make the following taps land on locked buttons.
    StepSeconds(1.6);
  }

  // Starts the level again without preparing or storing anything, so the panel comes up with what
  // play itself has saved.
  void Restart() {
    StopLevel();
    StepFrames(1);
    StartInGameLevel();
    StepSeconds(1.6);
  }

  InventoryUI& Inventory() const { return *Level().InGameUIManagerNode->InventoryUINode; }
  // For components that are expected to be there; a missing one is recorded as a failure with its
  // name. Use HasPicture or HasSlideCopy to ask about one that may be gone.
  BaseComponent& Part(const std::string& ID) const {
    BaseComponent* Found = Inventory().GetComponentByName(ID);
    EXPECT_NE(Found, nullptr) << ID;
    return *Found;
  }
  // The cast to a reference throws if the component has another type, so a wrong type ends the
  // test instead of being read as a button.
  ButtonRectDragComponent& SlotButton(int Slot) const {
    return dynamic_cast<ButtonRectDragComponent&>(Part("ItemButton_" + std::to_string(Slot)));
  }
  // Item pictures are numbered by list index, whereas buttons and labels are numbered by slot.
  // When the view starts at 5, ItemImage_5 stands on ItemButton_0.
  bool HasPicture(int Global) const { return Inventory().DoesComponentExistByName("ItemImage_" + std::to_string(Global)); }
  bool HasSlideCopy(int Global) const {
    return Inventory().DoesComponentExistByName("ItemSlideImage_" + std::to_string(Global));
  }
  // List index per slot from top to bottom, with -1 for an empty slot.
  std::vector<int> ShownIndices() const {
    std::vector<int> Shown;
    for (int Slot = 0; Slot < 5; ++Slot) Shown.push_back(Inventory().ConvertToGlobalInventoryIndex(Slot));
    return Shown;
  }
  // The stored list up to the first null, and how far the nulls go.
  std::vector<std::string> StoredItems() const {
    std::vector<std::string> Stored;
    // The walk ends at the first entry that is not a string and ignores the stored count, so it
    // shows the names themselves even where the count is wrong.
    for (int Index = 0; Store().GetItemAtIndex(Index).IsString(); ++Index) {
      Stored.push_back(Store().GetItemAtIndex(Index).AsString());
    }
    return Stored;
  }
  bool ArrowLocked(const char* ID) const { return Part(ID).bLockInteraction; }
  // Taps the middle of where the part stands now, so the press goes through input handling and a
  // locked part can ignore it.
  void TapPart(const std::string& ID) { Tap(Part(ID).GetComponentDimension().GetCenter()); }
  Vector4QVL Panel() const { return Inventory().InventoryImage->GetComponentDimension(); }
  // Turns fractions of the panel into window pixels. A top of 0.22242 on a strip 1080 px high that
  // starts at 0 is y = 240.2.
  Vector4QVL InPanel(double Left, double Right, double Top, double Bottom) const {
    const Vector4QVL P = Panel();
    const Vec2 Size = P.GetSize();
    return {P.X + Left * Size.x, P.Y + Top * Size.y, P.X + Right * Size.x, P.Y + Bottom * Size.y};
  }
  double LabelAlpha(int Slot) const { return Part("ItemLabelImage_" + std::to_string(Slot)).GetComponentAlpha(); }
};

// The default tolerance suits two boxes from the same layout. Callers that compare with five-place
// fractions pass a wider one.
void ExpectBox(const Vector4QVL& Actual, const Vector4QVL& Expected, double Tolerance = 1e-3) {
  EXPECT_NEAR(Actual.X, Expected.X, Tolerance);
  EXPECT_NEAR(Actual.Y, Expected.Y, Tolerance);
  EXPECT_NEAR(Actual.Z, Expected.Z, Tolerance);
  EXPECT_NEAR(Actual.W, Expected.W, Tolerance);
}

TEST_F(InventoryUITest, ThePanelIsLaidOutInsideTheStripByItsFractions) {
  StartWith(Items(3));
  // The strip runs the window's full height from its left edge.
  const Vector4QVL P = Panel();
  EXPECT_NEAR(P.X, 0.0, 1e-6);
  EXPECT_NEAR(P.Y, 0.0, 1e-6);
  EXPECT_NEAR(P.W, 1080.0, 1e-6);
  EXPECT_NEAR(P.GetSize().x, 1080.0 / 4.85, 1e-6);
  ExpectBox(Part("InventoryButton").GetComponentDimension(), P);
  Vector4QVL Inside = P;
  Inside.ShrinkByFloat(1.0);
  ExpectBox(Part("InventoryContainerRect").GetComponentDimension(), Inside);

  // Right and bottom edges are written as 1.0 / x where the layout value is a divisor. The
  // background, picture and ghost rows repeat the button's numbers because they share its slot's
  // box.
  struct Case {
    const char* ID;
    double Left, Right, Top, Bottom;
  };
  const std::vector<Case> Cases = {
      {"CombineButton", 0.05436, 1.0 / 1.33928, 0.01814, 1.0 / 8.19826},
      {"InventoryArrowUp", 0.09162, 1.0 / 1.41111, 0.13993, 1.0 / 4.57711},
      {"InventoryArrowDown", 0.07853, 1.0 / 1.42697, 0.9064, 1.0 / 1.02032},
      {"ItemButton_0", 0.10526, 0.68860, 0.22242, 0.33303},
      {"ItemButton_1", 0.10526, 0.68860, 0.36211, 0.47240},
      {"ItemButton_2", 0.10526, 0.68860, 0.50179, 0.61176},
      {"ItemButton_3", 0.10526, 0.68860, 0.64148, 0.75112},
      {"ItemButton_4", 0.10526, 0.68860, 0.78117, 0.89049},
      {"ItemBackground_2", 0.10526, 0.68860, 0.50179, 0.61176},
      {"ItemImage_1", 0.10526, 0.68860, 0.36211, 0.47240},
      {"ItemImageGhost_1", 0.10526, 0.68860, 0.36211, 0.47240},
  };
  for (const Case& Each : Cases) {
    SCOPED_TRACE(Each.ID);
    // The worked fractions are rounded to five places: a tenth of a pixel on a 1080 px strip.
    ExpectBox(Part(Each.ID).GetComponentDimension(), InPanel(Each.Left, Each.Right, Each.Top, Each.Bottom), 0.1);
  }
  // A slot button stands on the slot's centre; the slides move by the distance between two.
  EXPECT_NEAR(SlotButton(2).GetComponentPosition().y, 1080.0 * (0.50179 + 0.61176) / 2.0, 0.1);
  // The distance is taken between slot centres, not edges: (0.83451 - 0.55545) / 2 = 0.13953 of
  // the height, about 150.7 px.
  EXPECT_NEAR(Inventory().ItemDistance, 1080.0 * ((0.36211 + 0.47240) - (0.22242 + 0.33303)) / 2.0, 0.1);
  // Half a percent of the screen width, 9.6 px here: a press that moves less than this can still
  // count as a tap.
  EXPECT_NEAR(Inventory().ItemButtonMoveDistanceToRegisterAsTapAbs, 0.005 * 1920.0, 1e-9);
  EXPECT_EQ(dynamic_cast<ImageComponent&>(Part("ItemImage_2")).BaseImage->GetTexture()->GetAssetPath(),
            "Assets/UI/InGame/Items/item_thing2.png");
  EXPECT_EQ(Part("ItemImage_0").GetZIndex(), InventoryUI::ItemImageZIndex);
  // The ghost picture exists from the start but is fully transparent.
  EXPECT_DOUBLE_EQ(Part("ItemImageGhost_0").GetComponentAlpha(), 0.0);
}

TEST_F(InventoryUITest, TheStripKeepsItsAspectAndFractionsOnAnotherWindow) {
  // Six items on page 1 put index 1 at the top, so item 5 stands in slot 4. The picture check
  // below relies on that.
  StartWith(Items(6), 1);
  // 16:10, the narrowest window the interface fills in height.
  platform::Window::SetSize({1600, 1000});
  // The new size reaches the panel on the next frame.
  StepFrames(1);
  const Vector4QVL P = Panel();
  EXPECT_NEAR(P.GetSize().y, 1000.0, 1e-6);
  EXPECT_NEAR(P.GetSize().x, 1000.0 / 4.85, 1e-6);
  ExpectBox(SlotButton(4).GetComponentDimension(), InPanel(0.10526, 0.68860, 0.78117, 0.89049), 0.1);
  ExpectBox(Part("ItemImage_5").GetComponentDimension(), InPanel(0.10526, 0.68860, 0.78117, 0.89049), 0.1);
  ExpectBox(Part("InventoryArrowDown").GetComponentDimension(),
            InPanel(0.07853, 1.0 / 1.42697, 0.9064, 1.0 / 1.02032), 0.1);
  EXPECT_NEAR(Inventory().ItemDistance, 1000.0 * ((0.36211 + 0.47240) - (0.22242 + 0.33303)) / 2.0, 0.1);
  EXPECT_NEAR(Inventory().ItemButtonMoveDistanceToRegisterAsTapAbs,
              0.005 * Level().ScreenManagerNode->GetAbsWidthForRelWidth(1.0), 1e-9);
  // The threshold follows the virtual screen's width of about 1778, not the window's 1600, so it
  // is 8.9 px and not 8.
  EXPECT_NEAR(Inventory().ItemButtonMoveDistanceToRegisterAsTapAbs, 0.005 * 1000.0 * 1.777777, 1e-3)
      << "of the virtual screen, which overflows a 16:10 window";
}

TEST_F(InventoryUITest, AResizeDuringASlidePlacesTheSlotsOnlyAfterIt) {
  StartWith(Items(12));
  TapPart("InventoryArrowDown");
  platform::Window::SetSize({1600, 1000});
  StepFrames(1);
  // The slot still has the height it had in the old window, about 119.5 px; in the new one it
  // would be 110.6 px.
  EXPECT_NEAR(SlotButton(0).GetComponentDimension().GetSize().y, 1080.0 * (0.33303 - 0.22242), 0.1)
      << "the moving copies hold the re-layout back";
  // Long enough for the 0.785 s slide to end, after which the postponed layout must have run.
  StepSeconds(0.8);
  EXPECT_EQ(Inventory().TopMostItemIndex, 5);
  ExpectBox(SlotButton(0).GetComponentDimension(), InPanel(0.10526, 0.68860, 0.22242, 0.33303), 0.1);
  ExpectBox(Part("ItemImage_5").GetComponentDimension(), InPanel(0.10526, 0.68860, 0.22242, 0.33303), 0.1);
}

TEST_F(InventoryUITest, ThePanelIsDrawnAboveTheIconBarAndTheCombineWindow) {
  StartWith({});
  const InGameUIManager& Interface = *Level().InGameUIManagerNode;
  // The order among the interface's children decides what is drawn on top: icon bar, combine
  // window, inventory and last the camera view.
  EXPECT_LT(Interface.IconUINode->GetIndex(), Interface.CombineUINode->GetIndex());
  EXPECT_LT(Interface.CombineUINode->GetIndex(), Inventory().GetIndex());
  EXPECT_LT(Inventory().GetIndex(), Interface.CameraUINode->GetIndex());
  EXPECT_EQ(Inventory().GetAssetPath(), "Assets/UI/InGame/");
  EXPECT_EQ(Inventory().GetItemPath(), "Assets/UI/InGame/Items/");
}

TEST_F(InventoryUITest, ArrowsAndSlotsFollowHowManyItemsAreHeld) {
  struct Case {
    int Held;
    int Page;
    std::vector<int> Shown;
    bool bUpLocked;
    bool bDownLocked;
  };
  // Up to five items lock both arrows. With 12, the first page locks up, the last locks down and
  // the middle one leaves both free.
  for (const Case& Each : std::vector<Case>{{0, 0, {-1, -1, -1, -1, -1}, true, true},
                                            {3, 0, {0, 1, 2, -1, -1}, true, true},
                                            {5, 0, {0, 1, 2, 3, 4}, true, true},
                                            {12, 0, {0, 1, 2, 3, 4}, true, false},
                                            {12, 1, {5, 6, 7, 8, 9}, false, false},
                                            {12, 2, {7, 8, 9, 10, 11}, false, true}}) {
    SCOPED_TRACE(std::to_string(Each.Held) + " items, page " + std::to_string(Each.Page));
    StartWith(Items(Each.Held), Each.Page);
    EXPECT_EQ(ShownIndices(), Each.Shown);
    for (int Slot = 0; Slot < 5; ++Slot) {
      // An empty slot is switched off by bDisableInteraction, a different flag from the
      // bLockInteraction that the inventory lock sets on the slots.
      EXPECT_EQ(SlotButton(Slot).bDisableInteraction, Each.Shown[static_cast<size_t>(Slot)] < 0) << Slot;
      if (Each.Shown[static_cast<size_t>(Slot)] >= 0) {
        EXPECT_TRUE(HasPicture(Each.Shown[static_cast<size_t>(Slot)]));
      }
    }
    EXPECT_EQ(ArrowLocked("InventoryArrowUp"), Each.bUpLocked);
    EXPECT_EQ(ArrowLocked("InventoryArrowDown"), Each.bDownLocked);
    EXPECT_FALSE(Inventory().GetSelectedItemString().has_value());
    // The level has to be gone before the next case stores its list and starts a new one.
    StopLevel();
    StepFrames(1);
  }
}

TEST_F(InventoryUITest, TwelveItemsPageDownToTheLastFiveAndBackUp) {
  StartWith(Items(12));
  // Presses an arrow, checks that the panel is locked during the slide and free after it, and
  // returns the new top index.
  const auto Page = [this](const char* Arrow) {
    TapPart(Arrow);
    EXPECT_TRUE(Inventory().IsInventoryLocked()) << "a page change slides";
    StepSeconds(0.8);
    EXPECT_FALSE(Inventory().IsInventoryLocked());
    return Inventory().TopMostItemIndex;
  };
  EXPECT_EQ(Page("InventoryArrowDown"), 5);
  EXPECT_EQ(Store().GetValueFromMain("ItemPosition"), Variant(1));
  EXPECT_EQ(Page("InventoryArrowDown"), 7);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{7, 8, 9, 10, 11}));
  EXPECT_TRUE(ArrowLocked("InventoryArrowDown"));
  // Up from 7 goes five back to 2, not to 5 where the view was before. The page number still drops
  // from 2 to 1, so page 1 can have a top index of 2 or 5.
  EXPECT_EQ(Page("InventoryArrowUp"), 2);
  EXPECT_EQ(ReadMainFromDisk("ItemPosition"), Variant(1));
  for (int Global = 2; Global < 7; ++Global) EXPECT_TRUE(HasPicture(Global)) << Global;
  // Pictures outside the view are removed, both above it (0 and 1) and below it (7 and 11).
  for (const int Gone : {0, 1, 7, 11}) EXPECT_FALSE(HasPicture(Gone)) << Gone;
  EXPECT_FALSE(HasSlideCopy(7)) << "the copies leave with the slide";
  EXPECT_EQ(Page("InventoryArrowUp"), 0);
  EXPECT_TRUE(ArrowLocked("InventoryArrowUp"));

  // The stored page is applied by the view rule at the next start.
  TapPart("InventoryArrowDown");
  StepSeconds(0.8);
  TapPart("InventoryArrowDown");
  StepSeconds(0.8);
  TapPart("InventoryArrowUp");
  StepSeconds(0.8);
  // The restart proves something only from this state, where the shown top index differs from the
  // one the saved page stands for. Three presses lead there: 5, 7, 2.
  ASSERT_EQ(Inventory().TopMostItemIndex, 2);
  Restart();
  // Only the page is saved and not the top index, so page 1 comes back at 1 * 5 = 5.
  EXPECT_EQ(Inventory().TopMostItemIndex, 5);
}

TEST_F(InventoryUITest, APageChangeRefusesTakesAndArrowsUntilItsSlideEnds) {
  StartWith(Items(12));
  Inventory().SelectItemIndex(1);
  TapPart("InventoryArrowDown");
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1) << "a page change drops the selection";
  // The slide moves copies of both the leaving items, such as 0, and the arriving ones, such as 5.
  EXPECT_TRUE(HasSlideCopy(0));
  EXPECT_TRUE(HasSlideCopy(5));
  EXPECT_FALSE(Current()->TakeItem(Item(20)));
  EXPECT_EQ(CountLog("WARNING: Is animating items (TakeItem)"), 1u);
  EXPECT_FALSE(Current()->CanTakeItem());
  // A press during the slide is dropped, not kept for later: the view is at 5 afterwards, where a
  // second step would have brought it to 7.
  TapPart("InventoryArrowDown");
  StepSeconds(0.8);
  EXPECT_EQ(Inventory().TopMostItemIndex, 5) << "the second press came during the slide";
  EXPECT_EQ(StoredItems(), Items(12));
  EXPECT_TRUE(Current()->CanTakeItem());
}

TEST_F(InventoryUITest, ASavedPageOutOfRangeIsCorrected) {
  // Twelve items have pages 0 to 2, so page 3 is brought back to 2 with a warning; a negative page
  // below becomes 0.
  StartWith(Items(12), 3);
  EXPECT_EQ(CountLog("WARNING: ItemPosition > MaxItemPosition detected!"), 1u);
  EXPECT_EQ(Inventory().ItemPosition, 2);
  EXPECT_EQ(Inventory().TopMostItemIndex, 7);
  StopLevel();
  StepFrames(1);
  StartWith(Items(12), -4);
  EXPECT_EQ(CountLog("WARNING: ItemPosition < 0"), 1u);
  EXPECT_EQ(Inventory().TopMostItemIndex, 0);
}

TEST_F(InventoryUITest, TakingAnItemShowsTheLastPageAndGrowsPastTwentyFour) {
  StartWith(Items(5));
  ASSERT_TRUE(Current()->TakeItem(Item(5)));
  // A take jumps to the last page so that the new item is visible: six items give page 1 with top
  // index 6 - 5 = 1.
  EXPECT_EQ(Inventory().TopMostItemIndex, 1);
  EXPECT_EQ(Inventory().ItemPosition, 1);
  EXPECT_FALSE(ArrowLocked("InventoryArrowUp"));
  EXPECT_TRUE(ArrowLocked("InventoryArrowDown"));
  EXPECT_EQ(ReadMainFromDisk("Item5"), Variant(Item(5)));
  EXPECT_EQ(ReadMainFromDisk("NumberOfItems"), Variant(6));
  EXPECT_EQ(ReadMainFromDisk("ItemPosition"), Variant(1));

  // No time is stepped between these takes. Each must succeed at once, which shows that a take
  // starts no slide and leaves no lock behind.
  for (int Index = 6; Index < 25; ++Index) ASSERT_TRUE(Current()->TakeItem(Item(Index))) << Index;
  EXPECT_EQ(ReadMainFromDisk("Item24"), Variant(Item(24)));
  EXPECT_EQ(Inventory().ItemPosition, 4);
  // Item 24 is on page 4, whose top index is 25 - 5 = 20. The restart gets the same view from the
  // saved page.
  EXPECT_EQ(ShownIndices(), (std::vector<int>{20, 21, 22, 23, 24}));
  EXPECT_FALSE(HasPicture(19));
  Restart();
  EXPECT_EQ(Inventory().NumberOfItems, 25);
  EXPECT_EQ(Inventory().GetItemNameAtIndex(24), Item(24));
  EXPECT_EQ(ShownIndices(), (std::vector<int>{20, 21, 22, 23, 24}));
}

TEST_F(InventoryUITest, UsingTheItemOfAMiddleSlotClosesTheListUpWithASlide) {
  StartWith(Items(5));
  Inventory().SelectItemIndex(2);
  ASSERT_EQ(Current()->GetSelectedItemString(), Item(2));
  Current()->RemoveSelectedItem();
  EXPECT_TRUE(Inventory().bIsAnimatingItems);
  // Both items below the gap move up one slot. The numbers are list indices from before the
  // removal.
  EXPECT_EQ(Inventory().SlidingOffItems, (std::vector<int>{3, 4}));
  // Nothing follows item 4 in the list, so no new picture comes into view.
  EXPECT_TRUE(Inventory().SlidingOnItems.empty());
  EXPECT_FALSE(HasPicture(2)) << "the used item's picture leaves at once";
  // Saving does not wait for the slide, so a level stopped halfway would still find the finished
  // list.
  EXPECT_EQ(ReadMainFromDisk("Item4"), Variant()) << "the list is closed up on disk at once";
  EXPECT_EQ(dynamic_cast<TextRectComponent&>(Part("ItemLabelText_2")).GetText(), "");
  StepSeconds(0.25);
  EXPECT_TRUE(Inventory().bIsAnimatingItems) << "one step takes 0.285 s";
  // The two waits lie on either side of the duration: 0.25 s is too short, 0.35 s in all is
  // enough.
  StepSeconds(0.1);
  EXPECT_FALSE(Inventory().IsInventoryLocked());
  EXPECT_EQ(StoredItems(), (std::vector<std::string>{Item(0), Item(1), Item(3), Item(4)}));
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3, -1}));
  for (int Global = 0; Global < 4; ++Global) EXPECT_TRUE(HasPicture(Global));
  EXPECT_FALSE(HasPicture(4));
  EXPECT_FALSE(HasSlideCopy(3));
  EXPECT_TRUE(SlotButton(4).bDisableInteraction);
  ExpectBox(Part("ItemImage_2").GetComponentDimension(), SlotButton(2).GetComponentDimension());
  // Pictures are named by list index, so after the slide index 2 must show the item that had index
  // 3.
  EXPECT_EQ(dynamic_cast<ImageComponent&>(Part("ItemImage_2")).BaseImage->GetTexture()->GetAssetPath(),
            "Assets/UI/InGame/Items/item_thing3.png");
}

TEST_F(InventoryUITest, UsingTheLastOfFiveNeedsNoSlide) {
  StartWith(Items(5));
  Inventory().SelectItemIndex(4);
  Current()->RemoveSelectedItem();
  // Nothing stands below slot 4 and the top index stays 0, so no picture has to move and the panel
  // is not locked.
  EXPECT_FALSE(Inventory().IsInventoryLocked());
  EXPECT_EQ(StoredItems(), Items(4));
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, 3, -1}));
  EXPECT_FALSE(HasPicture(4));
  EXPECT_TRUE(Current()->TakeItem(Item(9))) << "nothing holds the panel";
}

TEST_F(InventoryUITest, UsingAnItemOnTheLastPageSlidesTheItemsAboveItDown) {
  StartWith(Items(7), 1);
  ASSERT_EQ(Inventory().TopMostItemIndex, 2);
  // Slot 2 with the top index at 2 is list index 4.
  Inventory().SelectItemIndex(2);
  ASSERT_EQ(Inventory().GetSelectedItemString(), Item(4));
  Inventory().RemoveSelectedItem();
  // Going from seven to six items lowers the top index from 2 to 1, so the items above the gap
  // move down and those below it, 5 and 6, keep their places.
  EXPECT_EQ(Inventory().SlidingOffItems, (std::vector<int>{2, 3}));
  EXPECT_EQ(Inventory().SlidingOnItems, (std::vector<int>{1})) << "the item just above the view slides in at the top";
  StepSeconds(0.4);
  EXPECT_EQ(Inventory().TopMostItemIndex, 1);
  EXPECT_EQ(ShownIndices(), (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(StoredItems(), (std::vector<std::string>{Item(0), Item(1), Item(2), Item(3), Item(5), Item(6)}));
  EXPECT_FALSE(HasPicture(0));
  EXPECT_TRUE(HasPicture(5));
}

TEST_F(InventoryUITest, AnItemNamedIsRemovedAtOnceAndAMissingOneOnlyWarns) {
  StartWith(Items(4));
  Inventory().SelectItemIndex(0);
  Current()->RemoveItemNamed(Item(1));
  EXPECT_EQ(CountLog("RemoveItemNamed item_thing1 at index 1"), 1u);
  EXPECT_FALSE(Inventory().IsInventoryLocked()) << "no slide";
  EXPECT_EQ(StoredItems(), (std::vector<std::string>{Item(0), Item(2), Item(3)}));
  EXPECT_EQ(ShownIndices(), (std::vector<int>{0, 1, 2, -1, -1}));
  EXPECT_FALSE(HasPicture(3)) << "the picture of the slot that emptied goes too";
  EXPECT_EQ(ReadMainFromDisk("NumberOfItems"), Variant(3));
  // The selection is dropped although the removed item was not the selected one.
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1);
  Current()->RemoveItemNamed("item_carkeys");
  EXPECT_EQ(CountLog("WARNING: No item found on RemoveItemNamed item_carkeys"), 1u);
  EXPECT_EQ(StoredItems().size(), 3u);
}

TEST_F(InventoryUITest, ReplacingTheFlashlightChangesItsPictureOnlyWhereItShows) {
  AddItemPicture("item_flashlight_off");
  AddItemPicture("item_flashlight_on");
  std::vector<std::string> Held = Items(7);
  Held[1] = "item_flashlight_off";
  StartWith(Held, 1);
  ASSERT_EQ(Inventory().TopMostItemIndex, 2);
  // The address is kept to compare later: an equal one shows that the component was not built
  // anew.
  const BaseComponent* Before = &Part("ItemImage_3");
  EXPECT_TRUE(Inventory().ReplaceItemInInventory("item_flashlight_off", "item_flashlight_on"));
  EXPECT_EQ(ReadMainFromDisk("Item1"), Variant("item_flashlight_on"));
  EXPECT_EQ(&Part("ItemImage_3"), Before) << "an off-page replacement leaves the view alone";
  EXPECT_FALSE(HasPicture(1));

  // Up from 2 reaches 0, which brings the flashlight at list index 1 into slot 1.
  TapPart("InventoryArrowUp");
  StepSeconds(0.8);
  Inventory().SelectItemIndex(1);
  // A replacement keeps the length and order of the list, and it goes through under a hand lock
  // that refuses takes and removals.
  Inventory().LockInventory();
  EXPECT_TRUE(Inventory().ReplaceItemInInventory("item_flashlight_on", "item_flashlight_off")) << "also when locked";
  auto& Picture = dynamic_cast<ImageComponent&>(Part("ItemImage_1"));
  EXPECT_EQ(Picture.BaseImage->GetTexture()->GetAssetPath(), "Assets/UI/InGame/Items/item_flashlight_off.png");
  ExpectBox(Picture.GetComponentDimension(), SlotButton(1).GetComponentDimension());
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1) << "the selected flashlight is deselected";
  // Clears earlier messages so that the next check sees those of this call alone. A missing item
  // here returns false without the warning that RemoveItemNamed gives.
  platform::Log::ClearCaptured();
  EXPECT_FALSE(Inventory().ReplaceItemInInventory("item_carkeys", "item_flashlight_on"));
  EXPECT_TRUE(platform::Log::Captured().empty());

}

TEST_F(InventoryUITest, AReplacementRedrawsItsOwnSlotEvenWhereASlotAboveShowsTheNewName) {
  AddItemPicture("item_flashlight_off");
  AddItemPicture("item_flashlight_on");
  // After the replacement, slots 0 and 2 hold the same name. A search for the new name would stop
  // at slot 0 and leave the old picture in slot 2, so the slot must come from the place of the old
  // name.
  StartWith({"item_flashlight_on", Item(1), "item_flashlight_off"});
  EXPECT_TRUE(Inventory().ReplaceItemInInventory("item_flashlight_off", "item_flashlight_on"));
  for (const char* Picture : {"ItemImage_0", "ItemImage_2"}) {
    EXPECT_EQ(dynamic_cast<ImageComponent&>(Part(Picture)).BaseImage->GetTexture()->GetAssetPath(),
              "Assets/UI/InGame/Items/item_flashlight_on.png")
        << Picture;
  }
}

TEST_F(InventoryUITest, ColorBlindGemstonesAreSwappedWhenTheLevelStarts) {
  AddItemPicture("item_gemstone3");
  AddItemPicture("item_gemstone3_cb");
  {
    // The setting is written through a store of its own, gone at the end of the block, so it is in
    // place before the level starts.
    InventoryManager Saved;
    Saved.SetValueInConfig("ColorBlindMode", true);
  }
  const std::map<std::string, Variant> Act2{{"Act", 2}, {"2_Gemstone3", "yes"}};
  StartWith({Item(0), "item_gemstone3", Item(2)}, 0, Act2);
  EXPECT_EQ(StoredItems(), (std::vector<std::string>{Item(0), "item_gemstone3_cb", Item(2)}));
  // The swapped name is saved and not just shown. With the mode off, the restart below swaps it
  // back.
  EXPECT_EQ(ReadMainFromDisk("Item1"), Variant("item_gemstone3_cb"));
  EXPECT_EQ(dynamic_cast<ImageComponent&>(Part("ItemImage_1")).BaseImage->GetTexture()->GetAssetPath(),
            "Assets/UI/InGame/Items/item_gemstone3_cb.png");
  Store().SetValueInConfig("ColorBlindMode", false);
  Restart();
  EXPECT_EQ(StoredItems(), (std::vector<std::string>{Item(0), "item_gemstone3", Item(2)}));
}

TEST_F(InventoryUITest, SelectingShowsTheNameLabelAndDeselectingFadesItOut) {
  StartWith(Items(3));
  Inventory().SelectItemIndex(1);
  EXPECT_EQ(Inventory().GetSelectedItemString(), Item(1));
  EXPECT_EQ(dynamic_cast<TextRectComponent&>(Part("ItemLabelText_1")).GetText(), Item(1));
  // Half-way through the fade-in the label is partly visible; 0.1 s later it must be complete.
  StepSeconds(0.07);
  EXPECT_GT(LabelAlpha(1), 0.0);
  EXPECT_LT(LabelAlpha(1), 1.0);
  StepSeconds(0.1);
  EXPECT_DOUBLE_EQ(LabelAlpha(1), 1.0);
  EXPECT_DOUBLE_EQ(Part("ItemLabelText_1").GetComponentAlpha(), 1.0) << "the text fades with its label";
  Current()->DeselectItem();
  EXPECT_FALSE(Inventory().GetSelectedItemString().has_value());
  StepSeconds(0.15);
  EXPECT_DOUBLE_EQ(LabelAlpha(1), 0.0);

  // With three items slot 4 is empty, so the call warns and selects nothing.
  Inventory().SelectItemIndex(4);
  EXPECT_EQ(CountLog("WARNING: Slot 4 shows no item (SelectItemIndex)"), 1u);
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1);
}

TEST_F(InventoryUITest, TheNameLabelWidensForLongerNamesAndThenTakesSmallerLetters) {
  // The names grow from slot to slot, which lets the loop check that the widening never goes down.
  const std::vector<std::string> Names = {"a", "item_ab", "item_" + std::string(9, 'b'), "item_" + std::string(200, 'd')};
  for (const std::string& Name : Names) AddItemPicture(Name);
  StartWith(Names);
  int PreviousWidenings = 0;
  for (int Slot = 0; Slot < 4; ++Slot) {
    SCOPED_TRACE(Names[static_cast<size_t>(Slot)]);
    Inventory().SelectItemIndex(Slot);
    const auto& Image = dynamic_cast<ImageComponent&>(Part("ItemLabelImage_" + std::to_string(Slot)));
    auto& Text = dynamic_cast<TextRectComponent&>(Part("ItemLabelText_" + std::to_string(Slot)));
    const platform::TextLabel& Label = *Text.GetTextLabel();
    const std::string Picture = Image.BaseImage->GetTexture()->GetAssetPath();
    ASSERT_EQ(Picture.substr(0, Picture.size() - 5), "Assets/UI/InGame/Label/item_label_0");
    // The path ends in a digit and ".png", so the digit is the fifth character from the end. '1'
    // stands for no widening and '3' for two.
    const int Widenings = Picture[Picture.size() - 5] - '1';
    ASSERT_GE(Widenings, 0);
    ASSERT_LE(Widenings, 2);
    EXPECT_GE(Widenings, PreviousWidenings) << "a longer name never needs less room";
    PreviousWidenings = Widenings;
    // Works out the boxes from the slot's real size and centre, using the widening read from the
    // picture, so picture and geometry must agree.
    const InventoryLayout::ItemLabelBoxes Expected = InventoryLayout::ComputeItemLabelBoxes(
        SlotButton(Slot).GetComponentSize(), SlotButton(Slot).GetComponentPosition(), 1.25, Widenings);
    ExpectBox(Image.GetComponentDimension(), Expected.Label, 0.01);
    const double Mult = Text.GetFontSizeMultForFont(Text.WhichFont);
    const double LabelWidth = Expected.Label.GetSize().x;
    // Both sizes are a share of the label's width times the font's own factor, rounded down to a
    // whole size.
    const int Standard = static_cast<int>(std::floor(LabelWidth * 0.1125 * Mult));
    const int Smallest = static_cast<int>(std::floor(LabelWidth * 0.0625 * Mult));
    if (Widenings < 2) {
      EXPECT_EQ(Label.GetLineCount(), 1) << "widening stops at the first box the name fits";
      // Letters shrink only at the widest box, so a label with fewer widenings must have the
      // standard size.
      EXPECT_EQ(Label.GetFontSize(), Standard);
    } else if (Label.GetFontSize() != Standard) {
      EXPECT_TRUE(Label.GetLineCount() == 1 || Label.GetFontSize() == Smallest)
          << "smaller letters until the name fits, or the smallest";
    }
  }
  EXPECT_EQ(dynamic_cast<ImageComponent&>(Part("ItemLabelImage_0")).BaseImage->GetTexture()->GetAssetPath(),
            "Assets/UI/InGame/Label/item_label_01.png")
      << "a one-letter name";
  const auto& Longest = dynamic_cast<TextRectComponent&>(Part("ItemLabelText_3"));
  // Two hundred letters do not fit even the widest box, so the size ends at its lower limit.
  EXPECT_EQ(Longest.GetTextLabel()->GetFontSize(),
            static_cast<int>(std::floor(Part("ItemLabelImage_3").GetComponentDimension().GetSize().x * 0.0625 *
                                        Longest.GetFontSizeMultForFont(Longest.WhichFont))));
  EXPECT_EQ(PreviousWidenings, 2);
}

TEST_F(InventoryUITest, TheHandLockRefusesTakesAndRemovalsButKeepsTheSelection) {
  StartWith(Items(3));
  Inventory().SelectItemIndex(0);
  Current()->SetInventoryLockState(true);
  // The hand lock covers the slots and the combine button, as the lock during a slide does.
  EXPECT_TRUE(SlotButton(0).bLockInteraction);
  EXPECT_TRUE(Part("CombineButton").bLockInteraction);
  EXPECT_EQ(Inventory().HighlitedItemIndex, 0) << "a hand lock keeps the selection";
  EXPECT_FALSE(Current()->CanTakeItem());
  EXPECT_FALSE(Current()->TakeItem(Item(9)));
  Current()->RemoveSelectedItem();
  EXPECT_EQ(CountLog("ERROR: Is animating items (RemoveItemAtIndex)"), 1u);
  EXPECT_EQ(StoredItems(), Items(3));
  // The selection and its label text are cleared even though the item itself stays in the list.
  EXPECT_EQ(Inventory().HighlitedItemIndex, -1) << "the refused use still drops the selection";
  EXPECT_EQ(dynamic_cast<TextRectComponent&>(Part("ItemLabelText_0")).GetText(), "");
  Current()->SetInventoryLockState(false);
  EXPECT_FALSE(SlotButton(0).bLockInteraction);
  EXPECT_TRUE(Current()->TakeItem(Item(9)));
}

TEST_F(InventoryUITest, AHandLockSetDuringASlideOutlastsIt) {
  StartWith(Items(12));
  TapPart("InventoryArrowDown");
  Inventory().LockInventory();
  StepSeconds(0.8);
  // The slide and the hand lock are kept apart, and the panel counts as locked while either holds.
  // The end of the slide must clear only its own, or a scripted lock would be lost.
  EXPECT_FALSE(Inventory().bIsAnimatingItems);
  EXPECT_TRUE(Inventory().IsInventoryLocked());
  EXPECT_TRUE(SlotButton(0).bLockInteraction);
  EXPECT_TRUE(Part("CombineButton").bLockInteraction);
  Inventory().UnlockInventory();
  EXPECT_FALSE(SlotButton(0).bLockInteraction);
}

TEST_F(InventoryUITest, InTheRealLevelOnlyTheArrowsAnswerUntilTheCoverHasGone) {
  RegisterAllLevels();
  PrepareContinuedGame(13);
  std::map<std::string, Variant> Values{{"NumberOfItems", 12}, {"ItemPosition", 0}};
  // The list is stored by hand because StartWith would start the fixture's level and not the one
  // registered under the in-game name.
  for (int Index = 0; Index < 12; ++Index) Values.emplace("Item" + std::to_string(Index), Item(Index));
  StoreInMain(Values);
  ASSERT_TRUE(Tree().SetLevelNow(LevelNames::InGame));
  const auto* RealLevel = dynamic_cast<BaseLevel*>(Tree().GetLevel());
  ASSERT_NE(RealLevel, nullptr);
  const InventoryUI& Panel = *RealLevel->InGameUIManagerNode->InventoryUINode;
  // Reads the lock flag afresh at each call, so the same question can be asked before and after
  // the time step.
  const auto Locked = [&Panel](const char* ID) { return Panel.GetComponentByName(ID)->bLockInteraction; };
  // Just before the interface is switched on. Only the down arrow is free here, since the up arrow
  // has nothing to scroll to at top index 0.
  StepSeconds(1.5);
  EXPECT_TRUE(Locked("ItemButton_0"));
  EXPECT_TRUE(Locked("CombineButton"));
  EXPECT_TRUE(Locked("InventoryButton"));
  EXPECT_FALSE(Locked("InventoryArrowDown"));
  EXPECT_TRUE(Locked("InventoryArrowUp")) << "locked because it cannot scroll";
  StepSeconds(0.1);
  EXPECT_FALSE(Locked("ItemButton_0"));
  EXPECT_FALSE(Locked("CombineButton"));
  EXPECT_TRUE(Locked("InventoryArrowUp")) << "switching the interface on keeps the arrows' own state";
  EXPECT_TRUE(Panel.SoundControllerRef.IsValid()) << "fetched again once the controllers exist";
  EXPECT_TRUE(Panel.SceneManagerRef.IsValid());
}

TEST_F(InventoryUITest, DamagedSavedListsAreReadSafely) {
  // The count comes through Extra and so replaces the 0 that StartWith would derive from the empty
  // list.
  StartWith({}, 0, {{"NumberOfItems", -3}});
  EXPECT_EQ(CountLog("WARNING: NumberOfItems < 0"), 1u);
  EXPECT_EQ(Inventory().NumberOfItems, 0);
  StopLevel();
  StepFrames(1);

  // A count beyond the stored names, and a name that would lead the picture path astray.
  StartWith({Item(0), "../../../etc/passwd"}, 0, {{"NumberOfItems", 1000000}});
  EXPECT_EQ(CountLog("WARNING: NumberOfItems is 1000000 but only 2 items are stored"), 1u);
  // The count is cut to the names actually stored, so no slot or page is made for entries that do
  // not exist.
  EXPECT_EQ(Inventory().NumberOfItems, 2);
  // The odd name stays in the list and counts as an item; it just gets no picture, so its
  // component has no texture.
  EXPECT_EQ(CountLog("is not an item name; ItemImage_1 has no picture"), 1u);
  EXPECT_EQ(dynamic_cast<ImageComponent&>(Part("ItemImage_1")).BaseImage->GetTexture(), nullptr);
  EXPECT_FALSE(Current()->TakeItem("../item_x"));
  EXPECT_FALSE(Current()->TakeItem(""));
  EXPECT_EQ(CountLog("is not an item name (TakeItem)"), 2u);
  EXPECT_EQ(Inventory().NumberOfItems, 2);
  // One index past the end and one before the start: both are logged and leave the list as it was.
  Inventory().RemoveItemAtIndex(7, -1);
  Inventory().RemoveItemAtIndex(-1, -1);
  EXPECT_EQ(CountLog("(RemoveItemAtIndex)"), 2u);
  EXPECT_EQ(Inventory().NumberOfItems, 2);
}

}  // namespace
}  // namespace scene_tests
