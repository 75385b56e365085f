/*
 * Tests the fuse box puzzle on two levels: the FuseBoard rules as plain functions on arrays, and
 * Scene45 as a running scene driven by drags, hints and icons. An arrangement is an array whose
 * index is the fuse and whose value is the slot it sits in. Fuse 7 is the blown fuse and fuse 0
 * its replacement. The helpers store the main and puzzle values first and then enter the scene,
 * which starts from them. Swaps take time, so tests step past them before reading where fuses
 * landed, and the last group of tests plays whole visits and checks what the next visit finds.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <algorithm>
#include <vector>

#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Scene/InGameUI/LabelUI.h"
#include "Scripts/Scene/Scenes/FuseBoard.h"
#include "Scripts/Scene/Scenes/Scene45.h"
#include "tests/Scripts/Scene/Scenes/PuzzleSceneTest.h"

namespace puzzle_tests {
namespace {

using platform::Variant;
using platform::Vec2;

constexpr int TunnelRoom = 41;
constexpr int LitTunnelRoom = 40;
// Fuses 0 to 6 fill slots 3, 5, 0, 2, 1, 4 and 6. The last entry is the blown fuse, whose slot
// number no longer matters once it is out. This differs from the arrangement the hints reach only
// in fuses 2 and 4, which have changed places.
constexpr FuseBoard::Slots SolvedSlots{3, 5, 0, 2, 1, 4, 6, 0};
// Indexed by slot, as fractions of the picture that SlotPoint turns into screen positions.
constexpr Vec2 SlotPoints[FuseBoard::NumSlots] = {
    {0.45052, 0.17492}, {0.67682, 0.17492}, {0.2013, 0.48496}, {0.65365, 0.43961},
    {0.40469, 0.70245}, {0.56328, 0.57149}, {0.74453, 0.70245},
};

// One flag per fuse: the replacement and the six others count, the blown fuse at index 7 does not.
FuseBoard::Counting PresentWithReplacement() { return {true, true, true, true, true, true, true, false}; }

// Writes all eight entries, "s45_fuse0" to "s45_fuse7", counting from 0 unlike the dial keys.
std::map<std::string, Variant> StoredSlots(const FuseBoard::Slots& Slots) {
  std::map<std::string, Variant> Values;
  for (size_t Fuse = 0; Fuse < Slots.size(); ++Fuse) Values["s45_fuse" + std::to_string(Fuse)] = Slots[Fuse];
  return Values;
}

TEST(FuseBoardRules, OnlyFourArrangementsWithTheReplacementReadTheTarget) {
  // Both calls use the same slots and differ in which fuse counts in slot 0. With the blown fuse
  // there the first reading is 0, with the replacement it is 9, and the other two readings stay at
  // 3 and 5.
  EXPECT_EQ(FuseBoard::MeasureVoltage(FuseBoard::StartSlots, {false, true, true, true, true, true, true, true}, true),
            FuseBoard::Readings({0, 3, 5}));
  EXPECT_EQ(FuseBoard::MeasureVoltage(FuseBoard::StartSlots, PresentWithReplacement(), false),
            FuseBoard::Readings({9, 3, 5}));
  int Solutions = 0;
  FuseBoard::Slots Slots{};
  // Must start in ascending order: next_permutation returns false when it wraps round to that
  // order, so only a sorted start visits all 5040 arrangements of seven fuses.
  std::vector<int> Order{0, 1, 2, 3, 4, 5, 6};
  do {
    for (int Fuse = 0; Fuse < 7; ++Fuse) Slots[static_cast<size_t>(Fuse)] = Order[static_cast<size_t>(Fuse)];
    // The comparison adds 1 for a match and 0 otherwise. Entry 7 of Slots stays 0 throughout and
    // takes no part, because its flag in the counting is false.
    Solutions += FuseBoard::MeasureVoltage(Slots, PresentWithReplacement(), false) == FuseBoard::TargetReadings;
  } while (std::next_permutation(Order.begin(), Order.end()));
  EXPECT_EQ(Solutions, 4);
}

TEST(FuseBoardRules, TheHintRepairsTheFirstBrokenRuleOnly) {
  FuseBoard::Slots Slots = FuseBoard::StartSlots;
  // The repairs expected in order, as fuse and target slot. From the starting slots {0, 2, 1, 4,
  // 3, 5, 6, 0} they give {3, 2, 1, 4, 0, 5, 6, 0}, then {3, 5, 1, 4, 0, 2, 6, 0}, then {3, 5, 1,
  // 2, 0, 4, 6, 0}.
  const std::pair<int, int> Expected[] = {{0, 3}, {1, 5}, {3, 2}};
  for (const auto& [Fuse, Slot] : Expected) {
    const auto Repair = FuseBoard::GetHintRepair(Slots);
    ASSERT_TRUE(Repair.has_value());
    EXPECT_EQ(*Repair, std::make_pair(Fuse, Slot));
    const int Occupant = *FuseBoard::GetOccupant(Slots, PresentWithReplacement(), Slot);
    // The occupant has to take over the fuse's old slot before that slot is overwritten on the
    // next line; the other way round, both fuses would end up in the same slot.
    Slots[static_cast<size_t>(Occupant)] = Slots[static_cast<size_t>(Fuse)];
    Slots[static_cast<size_t>(Fuse)] = Slot;
  }
  EXPECT_FALSE(FuseBoard::GetHintRepair(Slots).has_value());
  EXPECT_EQ(FuseBoard::MeasureVoltage(Slots, PresentWithReplacement(), false), FuseBoard::TargetReadings);
}

// Enters Scene45 from stored values and offers drags, inventory lookups and the label text to the
// tests.
class FuseBoxPuzzleTest : public PuzzleSceneTest {
 protected:
  void SetUp() override {
    PuzzleSceneTest::SetUp();
    AddSounds({"sfx_misc_poweron_01", "sfx_misc_sparks_05", "sfx_puzzle_switch_11", "sfx_puzzle_switch_12"});
  }

  Scene45* Enter(const std::map<std::string, Variant>& Main, const FuseBoard::Slots& Slots = FuseBoard::StartSlots) {
    std::map<std::string, Variant> InAct1 = Main;
    // emplace adds the act only if the caller's map has none, so a test can set its own.
    InAct1.emplace("Act", 1);
    // Both stores are written before the scene is entered, since the scene builds its arrangement
    // from them.
    StoreInMain(InAct1);
    StoreInPuzzle(StoredSlots(Slots));
    return EnterPuzzle<Scene45>(45, {TunnelRoom, LitTunnelRoom});
  }
  // The blackout with the blown fuse out and the replacement in slot 0.
  Scene45* EnterReplaced(const FuseBoard::Slots& Slots = FuseBoard::StartSlots) {
    return Enter({{"1_PowerOn", "no"}, {"1_Fusebox", "unlocked"}, {"1_FirstFuse", "removed"}, {"1_Fuse", "placed"}},
                 Slots);
  }

  // Reads the button's present position, so during a drag or a swap it gives the point in flight
  // and not the slot's.
  Vec2 FusePoint(int Fuse) const {
    return Current()->GetComponentByName("Fuse_" + std::to_string(Fuse) + "_Button")->GetComponentPosition();
  }
  // Gives a slot's position whether or not a fuse sits there, which a drop on an empty slot needs
  // because FusePoint has no fuse to ask.
  Vec2 SlotPoint(int Slot) const { return Current()->GetXYForLeadingTop(SlotPoints[Slot] + Vec2{0.0005, -0.001}); }
  // Aims at another fuse, not at a slot number, and then steps long enough for both fuses of a
  // swap to land.
  void DragFuseTo(int Fuse, int OtherFuse) {
    Drag(FusePoint(Fuse), FusePoint(OtherFuse), 6);
    StepSeconds(1.5);
  }
  InventoryUI& Inventory() const { return *Level().InGameUIManagerNode->InventoryUINode; }
  // Leaves the selection as it was when the item is not in the inventory, so callers check Holds
  // where that matters.
  void Select(const std::string& ItemName) {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      if (Inventory().GetItemNameAtIndex(Slot) == ItemName) Inventory().SelectItemIndex(Slot);
    }
  }
  bool Holds(const std::string& ItemName) const {
    for (int Slot = 0; Slot < InventoryUI::InventorySize; ++Slot) {
      if (Inventory().GetItemNameAtIndex(Slot) == ItemName) return true;
    }
    return false;
  }
  std::string LabelText() const { return Level().InGameUIManagerNode->LabelUINode->MainLabelText->GetText(); }
};

TEST_F(FuseBoxPuzzleTest, TheBlownFuseComesOutTheReplacementGoesInAndThreeHintsSwitchThePowerOn) {
  Scene45* Box = Enter({{"1_PowerOn", "no"}, {"1_Fusebox", "unlocked"}});
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(Box->BackSceneNum, TunnelRoom);
  // The first reading follows the fuse in slot 0 through this test: 0 with the blown fuse in, 5
  // with the slot empty, 9 with the replacement in it.
  EXPECT_EQ(Box->MeasureVoltage(), FuseBoard::Readings({0, 3, 5}));
  ASSERT_TRUE(Inventory().TakeItem("item_fuse"));
  StepSeconds(1.0);
  Select("item_fuse");
  Box->PlaceFuse("PlaceFuseButton");
  EXPECT_TRUE(Holds("item_fuse")) << "the blown fuse is still in";
  EXPECT_FALSE(Box->bIsGoodFusePlaced);

  // Calls the drag handler directly with its phases, without input events. Lifting changes the
  // reading at once, but the removal is checked on disk only after the "end" phase.
  Box->DragFuse("Fuse_7_Button", "start", {});
  EXPECT_EQ(Box->MeasureVoltage(), FuseBoard::Readings({5, 3, 5})) << "the lifted blown fuse no longer counts";
  Box->DragFuse("Fuse_7_Button", "end", {});
  EXPECT_EQ(ReadMainFromDisk("1_FirstFuse"), Variant("removed"));
  EXPECT_EQ(LabelText(), "INGAMETEXT_773");

  // Selected afresh, so the second attempt does not depend on what the refused one did to the
  // selection.
  Select("item_fuse");
  Box->PlaceFuse("PlaceFuseButton");
  EXPECT_FALSE(Holds("item_fuse"));
  EXPECT_EQ(ReadMainFromDisk("1_Fuse"), Variant("placed"));
  // Slot 0 is free because the blown fuse has just left it; slots 1 to 6 hold the other six fuses.
  EXPECT_EQ(Box->FusePositions[0], 0) << "the lowest free slot";
  EXPECT_EQ(Box->MeasureVoltage(), FuseBoard::Readings({9, 3, 5}));

  // Three hints are enough because the starting arrangement needs three repairs, the same ones the
  // rule test lists. In this scene a tap on the hint icon starts the swap itself.
  for (int Hint = 0; Hint < 3; ++Hint) {
    Icons().TapOnHint("");
    Box->SolvePuzzle();  // refused while the swap is in flight
    StepSeconds(1.5);
  }
  EXPECT_EQ(Box->FusePositions, FuseBoard::Slots({3, 5, 1, 2, 0, 4, 6, 0}));
  EXPECT_TRUE(Box->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("1_PowerOn"), Variant("yes"));
  EXPECT_EQ(ReadMainFromDisk("1_Fusebox"), Variant("solved"));
  EXPECT_EQ(CountPlays("sfx_misc_poweron_01"), 1u);
  EXPECT_NEAR(Current()->GetComponentByName("greenlight")->GetComponentAlpha(), 1.0, 1e-6);
  // A solved box locks its fuses, so the winning arrangement can no longer be disturbed.
  EXPECT_TRUE(Current()->GetComponentByName("Fuse_3_Button")->bLockInteraction);
  StepSeconds(5.0);
  EXPECT_EQ(CurrentSceneNum(), 45) << "no automatic return";
  Box->PlaceFuse("PlaceFuseButton");
  EXPECT_EQ(LabelText(), "The power is back on. The fuses can stay as they are.");
}

TEST_F(FuseBoxPuzzleTest, DroppingAFuseOnAnotherSwapsThemAndTheLastLandingRunsTheWinTest) {
  // One swap short of a solution: fuse 4 sits in slot 4 and fuse 5 in slot 0. Once they change
  // places, the slots are {3, 5, 1, 2, 0, 4, 6, 0}, the arrangement that the hints also reach.
  Scene45* Box = EnterReplaced({3, 5, 1, 2, 4, 0, 6, 0});
  ASSERT_NE(Box, nullptr);
  EXPECT_FALSE(Box->bPuzzleIsComplete);
  DragFuseTo(4, 5);
  EXPECT_EQ(Box->FusePositions[4], 0);
  EXPECT_EQ(Box->FusePositions[5], 4);
  EXPECT_EQ(Box->NumMovingFuses(), 0);
  EXPECT_TRUE(Box->bPuzzleIsComplete);
  EXPECT_EQ(ReadMainFromDisk("1_PowerOn"), Variant("yes"));
  EXPECT_GE(CountPlays("sfx_puzzle_switch_11"), 2u);
}

// A hint swaps two fuses without locking the others. Whatever the player does to the box while
// they pop, every fuse lands, the box takes presses again and further hints finish the puzzle.
TEST_F(FuseBoxPuzzleTest, PressesDuringAHintsSwapLeaveNoFuseInFlight) {
  struct Case {
    const char* What;
    int Pressed;
  };
  // The first hint swaps fuse 0 (slot 0) with fuse 4 (slot 3); both pop for 0.125 s.
  for (const Case Each : {Case{"a press on a swapped fuse", 4}, Case{"another fuse dropped on it", 1}}) {
    Scene45* Box = EnterReplaced();
    ASSERT_NE(Box, nullptr);
    Box->SolvePuzzle();
    ASSERT_EQ(Box->NumMovingFuses(), 2) << Each.What;
    // Taken before any time is stepped, so the press lands while the swap has only just begun.
    const Vec2 SwappedFuse = FusePoint(4);
    // A press on fuse 4 drags it 40 pixels aside, away from its own point; fuse 1 is instead
    // dropped exactly on the point where fuse 4 is.
    Drag(FusePoint(Each.Pressed), SwappedFuse + Vec2{Each.Pressed == 4 ? 40.0 : 0.0, 0.0}, 3);
    Box->SolvePuzzle();  // refused while the fuses fly
    StepSeconds(1.5);
    EXPECT_EQ(Box->NumMovingFuses(), 0) << Each.What;
    // -1 means that no fuse is held. A fuse left in the dragging state would make the box refuse
    // later hints.
    EXPECT_EQ(Box->DraggingFuseID, -1) << Each.What;
    for (int Fuse = 0; Fuse < 7; ++Fuse) {
      EXPECT_FALSE(Current()->GetComponentByName("Fuse_" + std::to_string(Fuse) + "_Button")->bLockInteraction)
          << Each.What << ": fuse " << Fuse;
    }
    // The limit of six keeps the loop finite if a hint stops making progress. The count needed
    // varies, as the player's drag may have changed the arrangement.
    for (int Hint = 0; Hint < 6 && !Box->bPuzzleIsComplete; ++Hint) {
      Box->SolvePuzzle();
      StepSeconds(1.5);
    }
    EXPECT_TRUE(Box->bPuzzleIsComplete) << Each.What;
    StopLevel();
  }
}

TEST_F(FuseBoxPuzzleTest, AHintWaitsWhileAFuseIsHeld) {
  Scene45* Box = EnterReplaced();
  ASSERT_NE(Box, nullptr);
  // Starts a drag without ending it, so the fuse is still held when the hint is asked for.
  Box->DragFuse("Fuse_4_Button", "start", {});
  Box->SolvePuzzle();
  EXPECT_EQ(Box->NumMovingFuses(), 0);
  EXPECT_EQ(Box->FusePositions, FuseBoard::StartSlots);
}

TEST_F(FuseBoxPuzzleTest, ADropOnTheBlownFusesSlotGoesBackAndADropOnTheFreeSlotMovesWithoutASwap) {
  Scene45* Box = Enter({{"1_PowerOn", "no"}, {"1_Fusebox", "unlocked"}});
  ASSERT_NE(Box, nullptr);
  // Slot 0 still holds the blown fuse, which does not swap, so fuse 2 returns to slot 1.
  DragFuseTo(2, 7);
  EXPECT_EQ(Box->FusePositions[2], 1);
  EXPECT_EQ(Box->FusePositions[7], 0);
  Box->DragFuse("Fuse_7_Button", "start", {});
  Box->DragFuse("Fuse_7_Button", "end", {});
  // After the blown fuse is out, slot 0 counts as free even though the stored entries for fuses 0
  // and 7 both say 0: one is not placed yet and the other is removed. The drop therefore moves
  // fuse 2 alone.
  Drag(FusePoint(2), SlotPoint(0), 6);
  StepSeconds(1.5);
  EXPECT_EQ(Box->FusePositions[2], 0);
  EXPECT_EQ(Box->FusePositions[1], 2) << "nothing swapped";
  EXPECT_FALSE(Current()->GetComponentByName("Fuse_1_Button")->bLockInteraction);
}

TEST_F(FuseBoxPuzzleTest, OnlyTheBackArrowSavesTheArrangement) {
  Scene45* Box = EnterReplaced();
  ASSERT_NE(Box, nullptr);
  // Swaps fuse 1 from slot 2 with fuse 6 from slot 6, so old and new arrangement differ in exactly
  // these two saved values.
  DragFuseTo(1, 6);
  ASSERT_EQ(Box->FusePositions[1], 6);
  Box->ExecuteGoingHome();
  Box->ExecuteOnLeaveScene();
  EXPECT_EQ(PuzzleValueOnDisk("s45_fuse1"), Variant(2)) << "the home way out keeps the old arrangement";
  // Cleared so that the same visit, with the same swap on the board, can be left a second time,
  // now by the back arrow.
  Box->bPrepSceneForDeletion = false;
  Icons().TapOnBackArrow("");
  EXPECT_EQ(PuzzleValueOnDisk("s45_fuse1"), Variant(6));
  EXPECT_EQ(PuzzleValueOnDisk("s45_fuse6"), Variant(2));
}

// What the player does with the box, by input: the blown fuse lifted out and let go over a slot,
// a fuse dropped on a slot, the box left by the back arrow and entered again from the tunnel, the
// replacement dropped from the inventory, the home icon, the game closed.
struct FuseAction {
  enum Kind { LiftBlownFuse, MoveFuse, BackAndReturn, PlaceReplacement, GoHome, CloseGame } What;
  int Fuse = -1;
  int Slot = -1;
};
FuseAction LiftBlownFuseOver(int Slot) { return {FuseAction::LiftBlownFuse, FuseBoard::BlownFuse, Slot}; }
FuseAction MoveFuse(int Fuse, int Slot) { return {FuseAction::MoveFuse, Fuse, Slot}; }
constexpr FuseAction BackAndReturn{FuseAction::BackAndReturn};
constexpr FuseAction PlaceReplacement{FuseAction::PlaceReplacement};
constexpr FuseAction GoHome{FuseAction::GoHome};
constexpr FuseAction CloseGame{FuseAction::CloseGame};

// Plays whole visits through real input, so it also needs the icon bar, inventory pictures and a
// tunnel with an exit that leads back to the box.
class FuseBoxVisitsTest : public FuseBoxPuzzleTest {
 protected:
  // The second and fourth numbers are reciprocals of the far edges, so the exit spans 0.40 to 0.60
  // of the screen in both directions.
  static constexpr Vector4QVL TunnelExitBox{0.40, 1.0 / 0.60, 0.40, 1.0 / 0.60};

  void SetUp() override {
    FuseBoxPuzzleTest::SetUp();
    AddIconBarPictures();
    // The inventory lays out its slots only with its pictures.
    for (const char* Picture :
         {"Inventory/inventory_back.png", "Inventory/ItemBackground.png", "Items/item_fuse.png"}) {
      AddPicture(std::string("Assets/UI/InGame/") + Picture, 64, 64);
    }
  }

  // The blackout with the blown fuse in and the replacement in the inventory; the tunnel leads
  // back to the box.
  Scene45* EnterWithTheReplacementInHand() {
    // Here the item comes from the stored inventory: "1_Fuse" is "yes" while it is carried and
    // becomes "placed" once it is in the box.
    Scene45* Box = Enter({{"1_PowerOn", "no"},
                          {"1_Fusebox", "unlocked"},
                          {"1_FirstFuse", "placed"},
                          {"1_Fuse", "yes"},
                          {"NumberOfItems", 1},
                          {"Item0", "item_fuse"}});
    RegisterLocation(TunnelRoom, 0, [](scene_tests::FixtureLocation& Tunnel) {
      Tunnel.AddExit("TunnelToFuseBox", TunnelExitBox, 45);
    });
    return Box;
  }

  // Turns an action into input and then steps 2 s so that its effects have finished. An ASSERT in
  // here only leaves this function, so the caller has to check HasFatalFailure itself.
  void Play(const FuseAction& Action) {
    switch (Action.What) {
      case FuseAction::LiftBlownFuse: {
        // Out of its slot first, so that a fuse let go over its own slot has moved.
        const Vec2 From = FusePoint(Action.Fuse);
        Press(From);
        Move(From + Vec2{0.0, 200.0});
        Move(SlotPoint(Action.Slot));
        Release(SlotPoint(Action.Slot));
        break;
      }
      case FuseAction::MoveFuse:
        Drag(FusePoint(Action.Fuse), SlotPoint(Action.Slot), 6);
        break;
      case FuseAction::BackAndReturn:
        Tap(IconCentre("BackButton"));
        StepSeconds(2.0);
        // Stops at once if the tunnel was not reached, because the tap on its exit would otherwise
        // land in the wrong scene.
        ASSERT_EQ(CurrentSceneNum(), TunnelRoom);
        Tap(CentreOf(TunnelExitBox));
        break;
      case FuseAction::PlaceReplacement: {
        const Vec2 Slot = Inventory().GetComponentByName("ItemButton_0")->GetComponentPosition();
        Drag(Slot, CentreOfComponent("PlaceFuseButton"), 6);
        break;
      }
      case FuseAction::GoHome:
        Tap(IconCentre("HomeIcon"));
        StopLevel();
        // Returns without the final step: the level has been stopped, so there is no scene left to
        // advance.
        return;
      case FuseAction::CloseGame:
        StopLevel();
        return;
    }
    StepSeconds(2.0);
  }
};

// Only the back arrow saves the arrangement, while placing the replacement is kept at once. The
// next visit has the arrangement of the last back-arrow exit with the replacement in the slot it
// leaves free: seven fuses in seven slots, whatever order the player did things in.
TEST_F(FuseBoxVisitsTest, TheNextVisitHasTheArrangementOfTheLastBackArrowExitAndTheReplacementInItsFreeSlot) {
  struct Case {
    const char* What;
    std::vector<FuseAction> Actions;
    FuseBoard::Slots Expected;
  };
  // In the first case the blown fuse leaves slot 0 and fuse 2 moves there from slot 1, so the
  // saved arrangement has slot 1 free and the replacement gets it: {1, 2, 0, 4, 3, 5, 6, 0}. In
  // the last case the replacement then swaps with fuse 4 in slot 3, which gives {3, 2, 0, 4, 1, 5,
  // 6, 0}; the later move of fuse 5 is lost.
  const Case Cases[] = {
      {"a fuse into the blown fuse's slot, out, placed, home",
       {LiftBlownFuseOver(4), MoveFuse(2, 0), BackAndReturn, PlaceReplacement, GoHome},
       {1, 2, 0, 4, 3, 5, 6, 0}},
      {"the blown fuse let go over its own slot, the game closed",
       {LiftBlownFuseOver(0), MoveFuse(2, 0), BackAndReturn, PlaceReplacement, CloseGame},
       {1, 2, 0, 4, 3, 5, 6, 0}},
      {"moves after the exit, before and after placing, are not saved",
       {LiftBlownFuseOver(4), MoveFuse(2, 0), BackAndReturn, MoveFuse(1, 1), PlaceReplacement, MoveFuse(3, 2), GoHome},
       {1, 2, 0, 4, 3, 5, 6, 0}},
      {"placed before any back-arrow exit",
       {LiftBlownFuseOver(4), MoveFuse(2, 0), PlaceReplacement, GoHome},
       FuseBoard::StartSlots},
      {"an exit after placing keeps the replacement's own slot",
       {LiftBlownFuseOver(4), MoveFuse(2, 0), BackAndReturn, PlaceReplacement, MoveFuse(0, 3), BackAndReturn,
        MoveFuse(5, 6), GoHome},
       {3, 2, 0, 4, 1, 5, 6, 0}},
  };
  for (const Case& Each : Cases) {
    ASSERT_NE(EnterWithTheReplacementInHand(), nullptr) << Each.What;
    for (const FuseAction& Action : Each.Actions) {
      Play(Action);
      // Ends the whole test if an action failed, since the remaining actions would run from an
      // unknown scene.
      if (HasFatalFailure()) return;
    }
    EXPECT_EQ(ReadMainFromDisk("1_Fuse"), Variant("placed")) << Each.What;

    // Nothing is stored in between, so this visit starts from exactly what the previous one left
    // on disk.
    StartInGameLevel();
    StepSeconds(SceneManager::FirstLoadLockTime);
    auto* Box = dynamic_cast<Scene45*>(Current());
    ASSERT_NE(Box, nullptr) << Each.What;
    EXPECT_EQ(Box->FusePositions, Each.Expected) << Each.What;
    // A clash between the replacement and another fuse would be logged, so this catches one even
    // if the final positions look right.
    EXPECT_EQ(CountLog("share slot"), 0u) << Each.What;
    // Compares the position on screen as well, because a correct slot number alone does not show
    // that the button was drawn there.
    EXPECT_EQ(FusePoint(FuseBoard::ReplacementFuse), SlotPoint(Each.Expected[FuseBoard::ReplacementFuse]))
        << Each.What;
    StopLevel();
  }
}

TEST_F(FuseBoxPuzzleTest, ReenteringTheSolvedBoxRunsThePowerOnQuietlyAndLeadsBackToTheLitTunnel) {
  Scene45* Box = Enter({{"1_PowerOn", "yes"}, {"1_Fusebox", "solved"}, {"1_FirstFuse", "removed"}, {"1_Fuse", "placed"}},
                       SolvedSlots);
  ASSERT_NE(Box, nullptr);
  EXPECT_EQ(Box->BackSceneNum, LitTunnelRoom);
  EXPECT_TRUE(Box->bPuzzleIsComplete);
  EXPECT_EQ(CountPlays("sfx_misc_poweron_01"), 0u);
  EXPECT_EQ(CountPlays("sfx_misc_sparks_05"), 0u);
  EXPECT_NEAR(Current()->GetComponentByName("Overlay_lightson")->GetComponentAlpha(), 175.0 / 255.0, 1e-6);
  // A resize measures the voltage again, and in a solved box that must not set off the power-on
  // sound.
  Box->HandleResize();
  StepSeconds(1.0);
  EXPECT_EQ(CountPlays("sfx_misc_poweron_01"), 0u) << "a resize re-measures without sound";
  Box->DragFuse("Fuse_1_Button", "start", {});
  // The drag was refused at its start, so no fuse is held.
  EXPECT_EQ(Box->DraggingFuseID, -1);
}

TEST_F(FuseBoxPuzzleTest, UnusableStoredSlotsStartFromTheStartingArrangement) {
  const std::map<std::string, Variant> Bad[] = {
      {{"s45_fuse3", 9}}, {{"s45_fuse2", "1"}}, {{"s45_fuse1", 5}} /* shares slot 5 with fuse 5 */};
  for (const auto& Change : Bad) {
    std::map<std::string, Variant> Stored = StoredSlots(FuseBoard::StartSlots);
    // Swaps fuses 5 and 6 so that the stored arrangement differs from the starting one in more
    // than the bad value. Replacing only the bad entry would leave this swap visible and fail the
    // check.
    Stored["s45_fuse5"] = 6;
    Stored["s45_fuse6"] = 5;
    for (const auto& [Key, Value] : Change) Stored[Key] = Value;
    StoreInMain({{"1_PowerOn", "no"}});
    StoreInPuzzle(Stored);
    Scene45* Box = EnterPuzzle<Scene45>(45, {TunnelRoom, LitTunnelRoom});
    ASSERT_NE(Box, nullptr);
    EXPECT_EQ(Box->FusePositions, FuseBoard::StartSlots);
    StopLevel();
  }
}

}  // namespace
}  // namespace puzzle_tests
