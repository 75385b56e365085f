/*
 * Builds small playable scenes from plain plan records and puts them in the scene script registry.
 * A plan fixes a scene's number, exits and options. When the game enters the scene, Ready turns
 * the plan into hotspots whose callbacks change scene, move items, run a timed sequence or place
 * puzzle pieces. The callbacks add to one shared tally and write progress into the inventory
 * manager's stores under keys ending in the scene number. RegisteredScenes must stay alive while
 * these scenes are wanted, because its destructor puts the earlier factories back.
 */
#include "tests/Monkey/MonkeyLocations.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Components/Interface/Rect/ColoredRectComponent.h"
#include "Scripts/Components/Interface/Rect/TextRectComponent.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"

namespace Monkey {

using platform::Ref;
using platform::Vec2;

namespace {

constexpr double SequenceTime = 0.7;
constexpr double LeaveDelay = 0.4;
// About what a chapter of the game has a player carry at once.
constexpr int MaxHeldItems = 30;
// The boxes of a location do not overlap each other, the exit row or the path hotspot, so a tap
// inside one means that one alone. Keep this when moving a box.
const Vector4QVL ItemHome = Box(0.10, 0.30, 0.22, 0.45);
const Vector4QVL LeverHome = Box(0.35, 0.10, 0.50, 0.30);
const Vector4QVL ItemTarget = Box(0.60, 0.30, 0.85, 0.60);
const Vector4QVL Pickup = Box(0.25, 0.50, 0.40, 0.65);
// Ends at 0.60, above the pieces' row that starts at 0.66, so no piece begins inside the slot.
const Vector4QVL Slot = Box(0.55, 0.15, 0.90, 0.60);

// Three columns with left edges 0.05, 0.40 and 0.75. A fourth exit would wrap round and cover the
// first, so a plan should hold at most three.
Vector4QVL ExitBox(size_t Index) {
  const double Left = 0.05 + 0.35 * static_cast<double>(Index % 3);
  return Box(Left, 0.78, Left + 0.2, 0.95);
}

// Pieces are 0.1 wide at a step of 0.13, which leaves gaps of 0.03: piece 2 spans 0.34 to 0.44.
Vector4QVL PieceBox(int Index) {
  const double Left = 0.08 + 0.13 * Index;
  return Box(Left, 0.66, Left + 0.1, 0.8);
}

// Adds one to an integer of the main or the puzzle store, as scenes record what the player did.
void CountInStore(InventoryManager* Store, const std::string& Key, bool bInPuzzleStore) {
  if (Store == nullptr) return;
  if (bInPuzzleStore) {
    Store->SetValueInPuzzle(Key, Store->GetValueFromPuzzle(Key).AsInt(0) + 1);
  } else {
    Store->SetValueInMain(Key, Store->GetValueFromMain(Key).AsInt(0) + 1);
  }
}

}  // namespace

// Handed out by reference, so a run can also reset the totals by assigning a fresh SceneCounts.
SceneCounts& Counts() {
  static SceneCounts Totals;
  return Totals;
}

// The right and bottom edges are stored as reciprocals, and the order changes to left, right, top,
// bottom. Box(0.10, 0.30, 0.22, 0.45) gives about (0.10, 4.55, 0.30, 2.22). Right and Bottom must
// not be zero.
Vector4QVL Box(double Left, double Top, double Right, double Bottom) {
  return Vector4QVL(Left, 1.0 / Right, Top, 1.0 / Bottom);
}

// Locations

MonkeyLocation::MonkeyLocation(LocationPlan PassedPlan) : Plan(std::move(PassedPlan)) {
  // Read from the member: PassedPlan has been moved from by now.
  SceneNum = Plan.Number;
  BackSceneNum = Plan.BackNumber;
  bShouldAutoLoadImage = Plan.bLoadsPicture;
  bAddColorOverlayToScene = Plan.bHasDarkeningOverlay;
}

void MonkeyLocation::Ready() {
  BaseGameScene::Ready();
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    platform::Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no hotspots");
    return;
  }
  const Ref<Base2D> Self(this);
  for (size_t Index = 0; Index < Plan.Exits.size(); ++Index) {
    const int Destination = Plan.Exits[Index];
    Factory->LoadTapRectButtonFromConstraints(
        ExitBox(Index), Self,
        [this, Destination](const std::string&) {
          // Counted before the transition is asked for, so an exit the game refuses counts too.
          ++Counts().ExitsTaken;
          TransitionToScene(Destination);
        },
        "Exit" + std::to_string(Destination));
  }
  // Components are found again by these names: DropItem looks up "Item" and StartSequence looks up
  // "Lever", so a renamed one would no longer react.
  Factory->LoadItemRectButtonFromConstraints(
      ItemTarget, Self, [this](const std::string&) { UseItem(); }, "Target");
  Factory->LoadTapRectButtonFromConstraints(
      Pickup, Self, [this](const std::string&) { TakeItem(); }, "Pickup");
  const Ref<ButtonRectDragComponent> Item = Factory->LoadDragRectButtonFromConstraints(
      ItemHome, Self, [this](const std::string&, const std::string& Event, const DragPayload&) { DropItem(Event); },
      "Item", {0.5, 0.5});
  if (ButtonRectDragComponent* Dragged = Item.Get()) Dragged->bShouldIgnoreBounds = true;
  Factory->LoadTapRectButtonFromConstraints(LeverHome, Self, [this](const std::string&) { StartSequence(); }, "Lever",
                                            {0.5, 0.5});
  Factory->LoadTapRectButtonFromConstraints(
      Box(0.88, 0.05, 0.98, 0.25), Self, [this](const std::string&) { GoBackSceneAfterDelay(LeaveDelay); }, "Path");
  if (TextRectComponent* Label = Factory->LoadTextFromConstraints(Box(0.3, 0.02, 0.7, 0.08), Self, "Name", 24).Get()) {
    Label->SetText("LOCATION_" + std::to_string(SceneNum));
  }
  if (Plan.bPlaysLoop) PlaySound("monkey_loop", 1.0, true, 0.2);
}

// Acts only when the drag ends. The point tested is that of the last pointer event, not the middle
// of the item's box.
void MonkeyLocation::DropItem(const std::string& Event) {
  if (Event != DragEvent::End) return;
  auto* Item = dynamic_cast<ButtonRectDragComponent*>(GetComponentByName("Item"));
  if (Item == nullptr) return;
  // The inventory's way: the drop point goes to the item targets, and the item returns home.
  QueryItemRectButtonHit(Item->GetLastEventLocation());
  Item->SetupConstraints(ItemHome, {0.5, 0.5});
  Item->ResizeComponent();
}

// Null when the interface manager or its panel is absent, so callers must check.
InventoryUI* MonkeyLocation::Inventory() {
  InGameUIManager* Interface = RequireInGameUIManager("the monkey's inventory");
  return Interface != nullptr ? Interface->InventoryUINode.Get() : nullptr;
}

// A full inventory, 30 items or more, makes the tap do nothing, and only a take the panel accepts
// is counted.
void MonkeyLocation::TakeItem() {
  InventoryUI* Panel = Inventory();
  if (Panel == nullptr || Panel->NumberOfItems >= MaxHeldItems) return;
  if (Panel->TakeItem("item_monkey_" + std::to_string(SceneNum))) ++Counts().ItemsTaken;
}

// Each hit on the target counts as a drop, even with nothing selected. ItemsUsed grows only when a
// selected item is removed, so it never exceeds ItemDrops.
void MonkeyLocation::UseItem() {
  ++Counts().ItemDrops;
  CountInStore(InventoryManagerRef.Get(), "MonkeyDrops" + std::to_string(SceneNum), false);
  // An item dropped here, or held selected when the target is tapped, is used up.
  InventoryUI* Panel = Inventory();
  if (Panel == nullptr || !Panel->GetSelectedItemString()) return;
  Panel->RemoveSelectedItem();
  ++Counts().ItemsUsed;
}

// Locks scene transitions, moves the lever by 40 and unlocks after 0.7. The move takes half that
// time, 0.35, so it is over before the lever is put back. A missing lever or animation manager
// skips only the movement.
void MonkeyLocation::StartSequence() {
  if (!CanTransitionScene()) return;
  ++Counts().Sequences;
  LockSceneTransition();
  PlaySound("monkey_click");
  BaseComponent* Lever = GetComponentByName("Lever");
  if (AnimationManager* Animations = AnimationManagerRef.Get(); Animations != nullptr && Lever != nullptr) {
    const Vec2 Place = Lever->GetComponentPosition();
    Animations->MoveNodeToXY(Ref<Base2D>(this), Ref<BaseComponent>(Lever), Place + Vec2{0.0, 40.0}, SequenceTime / 2);
  }
  CountInStore(InventoryManagerRef.Get(), "MonkeyLever" + std::to_string(SceneNum), true);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, SequenceTime, [this] {
      UnlockSceneTransition();
      // Looked up again by name, since a pointer kept from the start of the delay might no longer
      // be valid.
      if (auto* Moved = dynamic_cast<RectComponent*>(GetComponentByName("Lever"))) {
        Moved->SetupConstraints(LeverHome, {0.5, 0.5});
        Moved->ResizeComponent();
      }
    });
  }
}

// Puzzles

MonkeyPuzzle::MonkeyPuzzle(PuzzlePlan PassedPlan) : Plan(PassedPlan) {
  SceneNum = Plan.Number;
  BackSceneNum = Plan.BackNumber;
  bShouldAutoLoadImage = false;
}

void MonkeyPuzzle::Ready() {
  BasePuzzleGameScene::Ready();
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    platform::Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no pieces");
    return;
  }
  const Ref<Base2D> Self(this);
  const InventoryManager* Store = InventoryManagerRef.Get();
  // Must be known before the pieces are made, because the loop below locks them in a puzzle
  // already solved. Without a store the puzzle counts as unsolved.
  bIsSolved = Store != nullptr && Store->GetValueFromPuzzle("MonkeySolved" + std::to_string(SceneNum)).AsBool(false);
  if (ColoredRectComponent* Target = Factory->LoadColoredRectFromConstraints(Slot, Self, "Slot", {}, "back").Get()) {
    Target->SetComponentAlpha(0.3);
  }
  for (int Index = 0; Index < PieceCount; ++Index) {
    const std::string ID = "Piece" + std::to_string(Index);
    ButtonRectDragComponent* Piece =
        Factory
            ->LoadDragRectButtonFromConstraints(PieceBox(Index), Self,
                                                [this](const std::string& PieceID, const std::string& Event,
                                                       const DragPayload&) { MovePiece(PieceID, Event); },
                                                ID, {0.5, 0.5})
            .Get();
    if (Piece == nullptr) continue;
    Piece->bShouldUseMultitouch = true;
    Piece->MinComponentScale = 0.5;
    if (bIsSolved) Piece->LockInteraction();
  }
  Factory->LoadTapRectButtonFromConstraints(
      Box(0.02, 0.02, 0.12, 0.15), Self, [this](const std::string&) { GoBackScene(); }, "Leave");
}

// A piece is placed when its centre lies inside the slot at the end of a drag; its edges may stick
// out.
void MonkeyPuzzle::MovePiece(const std::string& PieceID, const std::string& Event) {
  if (Event != DragEvent::End || bIsSolved) return;
  BaseComponent* Piece = GetComponentByName(PieceID);
  BaseComponent* Target = GetComponentByName("Slot");
  if (Piece == nullptr || Target == nullptr) return;
  if (!Target->GetComponentDimension().IsPointInside(Piece->GetComponentDimension().GetCenter())) return;
  // Locked at once so that the same piece is not dragged in and counted again.
  Piece->LockInteraction();
  ++Counts().PiecesPlaced;
  InventoryManager* Store = InventoryManagerRef.Get();
  const std::string Key = "MonkeyPieces" + std::to_string(SceneNum);
  CountInStore(Store, Key, true);
  // The count is read back after the increment: the third piece turns 2 into 3, which reaches
  // PieceCount. Without a store, placing pieces never solves the puzzle.
  if (Store != nullptr && Store->GetValueFromPuzzle(Key).AsInt(0) >= PieceCount) SolvePuzzle();
}

// Reached from the last piece or from outside. The base class runs on every call, but the rest
// runs once, so a repeated call neither counts again nor schedules a second exit.
void MonkeyPuzzle::SolvePuzzle() {
  BasePuzzleGameScene::SolvePuzzle();
  if (bIsSolved) return;
  bIsSolved = true;
  ++Counts().PuzzlesSolved;
  for (int Index = 0; Index < PieceCount; ++Index) {
    // Pieces may still be loose here when the puzzle was not solved by placing them.
    if (BaseComponent* Piece = GetComponentByName("Piece" + std::to_string(Index))) Piece->LockInteraction();
  }
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    Store->SetValueInPuzzle("MonkeySolved" + std::to_string(SceneNum), true);
    Store->SetValueInPuzzle("MonkeyPieces" + std::to_string(SceneNum), 0);
  }
  GoBackSceneAfterDelay(LeaveDelay);
}

// Plans and registration

std::vector<LocationPlan> LocationPlans() {
  const std::vector<int> Ring = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 15, 81, 95, 141};
  std::vector<LocationPlan> Plans;
  const size_t Count = Ring.size();
  for (size_t Index = 0; Index < Count; ++Index) {
    LocationPlan Plan;
    Plan.Number = Ring[Index];
    // Every third location has 0 as its back number. That includes index 0, which has no
    // predecessor to read.
    Plan.BackNumber = Index % 3 == 0 ? 0 : Ring[Index - 1];
    // One exit leads to the next location and one five further on, both wrapping round: index 15
    // (scene 141) leads to 1 and 5.
    Plan.Exits = {Ring[(Index + 1) % Count], Ring[(Index + 5) % Count]};
    // Indices 1 and 9 (scenes 2 and 10) get a door to puzzle 53, indices 5 and 13 (scenes 6 and
    // 81) one to puzzle 60.
    if (Index % 4 == 1) Plan.Exits.push_back(Index % 8 == 1 ? 53 : 60);
    // A hotspot that leads where no script exists yet: the game refuses it.
    if (Index == 6) Plan.Exits.back() = 140;
    // The different divisors mix the options: index 7 (scene 8) has no picture but plays the loop
    // and is darkened.
    Plan.bLoadsPicture = Index % 2 == 0;
    Plan.bPlaysLoop = Index % 3 == 1;
    Plan.bHasDarkeningOverlay = Index % 5 == 2;
    Plans.push_back(Plan);
  }
  return Plans;
}

std::vector<PuzzlePlan> PuzzlePlans() { return {{53, 2}, {60, 10}}; }

std::vector<int> SceneNumbers() {
  std::vector<int> Numbers;
  for (const LocationPlan& Plan : LocationPlans()) Numbers.push_back(Plan.Number);
  for (const PuzzlePlan& Plan : PuzzlePlans()) Numbers.push_back(Plan.Number);
  // Needed because the puzzle numbers are appended after 141.
  std::sort(Numbers.begin(), Numbers.end());
  return Numbers;
}

RegisteredScenes::RegisteredScenes() {
  for (const LocationPlan& Plan : LocationPlans()) {
    // The earlier factory must be fetched before Register replaces it, or the destructor would
    // restore the fixture itself.
    Replaced.emplace_back(Plan.Number, SceneScripts::GetFactory(Plan.Number));
    // Plan is captured by copy, since the list it comes from is gone after the loop while the
    // factory lives on. Each call builds a new scene.
    SceneScripts::Register(Plan.Number, [Plan] { return std::make_unique<MonkeyLocation>(Plan); });
  }
  for (const PuzzlePlan& Plan : PuzzlePlans()) {
    Replaced.emplace_back(Plan.Number, SceneScripts::GetFactory(Plan.Number));
    SceneScripts::Register(Plan.Number, [Plan] { return std::make_unique<MonkeyPuzzle>(Plan); });
  }
}

// An empty saved factory means the number was free before, so it is unregistered. The numbers are
// all different, so the order of restoring does not matter.
RegisteredScenes::~RegisteredScenes() {
  for (const auto& [Number, Factory] : Replaced) {
    if (Factory) {
      SceneScripts::Register(Number, Factory);
    } else {
      SceneScripts::Unregister(Number);
    }
  }
}

}  // namespace Monkey
