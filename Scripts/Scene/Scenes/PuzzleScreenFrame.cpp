/*
 * Carries a full-screen puzzle from its saved layout through solving to the return to its
 * location. A derived puzzle reads its numbers with LoadPuzzleIntegers, then either enters through
 * MarkSolvedOnEntry or takes moves until it calls CompletePuzzle. Both set bPuzzleIsComplete,
 * which closes CanTakeInput, and both read Completion, so that must be filled beforehand. Leaving
 * runs the virtual SavePuzzleState. Missing managers are logged and the puzzle carries on with
 * what it has.
 */
#include "Scripts/Scene/Scenes/PuzzleScreenFrame.h"

#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectDragComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

using platform::Log;
using platform::Ref;

PuzzleScreenFrame::PuzzleScreenFrame(std::string NodeName) : BasePuzzleGameScene(std::move(NodeName)) {}

int PuzzleScreenFrame::GetComponentNumber(std::string_view ComponentID) {
  const size_t Underscore = ComponentID.find('_');
  if (Underscore == std::string_view::npos) return -1;
  std::string_view Field = ComponentID.substr(Underscore + 1);
  // With no second underscore, find gives npos and substr keeps the whole rest. An ID ending in
  // its first underscore leaves an empty field, which is refused below.
  Field = Field.substr(0, Field.find('_'));
  // Component numbers are small; a long field is not one.
  if (Field.empty() || Field.size() > 6) return -1;
  int Number = 0;
  for (const char Digit : Field) {
    // Signs and letters are refused here, so -1 cannot be confused with a parsed number. For
    // "Piece_12_up" the field is "12" and Number goes 0, 1, 12. Six digits give at most 999999,
    // which fits an int.
    if (Digit < '0' || Digit > '9') return -1;
    Number = Number * 10 + (Digit - '0');
  }
  return Number;
}

bool PuzzleScreenFrame::IsProgressKeySolved() const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  return Store != nullptr &&
         Store->GetValueFromMain(Completion.ProgressKey) == platform::Variant(Completion.SolvedValue);
}

void PuzzleScreenFrame::MarkSolvedOnEntry(bool bShouldScheduleReturn) {
  bPuzzleIsComplete = true;
  // Set before the return is scheduled, so the back arrow and the automatic return lead to the
  // same place.
  if (Completion.SolvedBackSceneNum > 0) BackSceneNum = Completion.SolvedBackSceneNum;
  if (bShouldScheduleReturn && Completion.ReturnDelay > 0.0) GoBackSceneAfterDelay(Completion.ReturnDelay);
}

void PuzzleScreenFrame::CompletePuzzle(bool bShouldPlaySuccessSound) {
  bPuzzleIsComplete = true;
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    Store->SetValueInMain(Completion.ProgressKey, Completion.SolvedValue);
  } else {
    // A missing store costs the record but not the sequence: the puzzle still counts as complete
    // and still returns, though the progress key stays unwritten.
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " cannot record " + Completion.ProgressKey);
  }
  if (Completion.SolvedBackSceneNum > 0) BackSceneNum = Completion.SolvedBackSceneNum;
  if (Completion.ReturnDelay > 0.0) GoBackSceneAfterDelay(Completion.ReturnDelay);
  if (!bShouldPlaySuccessSound) return;
  if (Completion.SuccessSoundDelay > 0.0) {
    PlayPuzzleSoundAfterDelay(Completion.SuccessSound, Completion.SuccessSoundDelay);
  } else {
    PlayPuzzleSound(Completion.SuccessSound);
  }
}

bool PuzzleScreenFrame::CanTakeInput() { return !bPuzzleIsComplete && CanTransitionScene(); }

void PuzzleScreenFrame::ExecuteOnLeaveScene() {
  // The base runs first, so the scene is already marked as leaving when the derived puzzle's
  // SavePuzzleState override runs.
  BasePuzzleGameScene::ExecuteOnLeaveScene();
  SavePuzzleState();
}

void PuzzleScreenFrame::SavePuzzleState() {}

std::vector<int> PuzzleScreenFrame::LoadPuzzleIntegers(std::string_view Prefix, const std::vector<int>& StartValues,
                                                       int Min, int Max, std::optional<int> MissingValue,
                                                       int FirstNumber) {
  const InventoryManager* Store = InventoryManagerRef.Get();
  if (Store == nullptr) {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " starts from its starting layout");
    // Without a store there is nothing to validate, so the caller gets its own start values back,
    // with the same count and order.
    return StartValues;
  }
  const SavedPuzzleValues Saved = PuzzleSaveValues::ReadIntegers(Store->GetPuzzleInventory(), Prefix, StartValues, Min,
                                                                 Max, MissingValue, FirstNumber);
  PuzzleSaveValues::LogIfStartingLayout(Saved, Store->GetPuzzleInventory(), GetName());
  return Saved.Values;
}

void PuzzleScreenFrame::PlayPuzzleSound(const PuzzleSound& Sound) {
  if (Sound.Name.empty()) return;
  PlaySound(Sound.Name, Sound.Volume, false, 0.0, Sound.Pitch);
}

void PuzzleScreenFrame::PlayPuzzleSoundAfterDelay(const PuzzleSound& Sound, double Delay) {
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) {
    Log::Line("ERROR: " + GetName() + " is not in the scene tree (PlayPuzzleSoundAfterDelay)");
    return;
  }
  // Sound is captured by value because the caller's object may be gone when the delay ends. The
  // flag is checked then as well, since the scene can be deleted while the delay runs.
  Tree->Delay(this, Delay, [this, Sound] {
    if (!bSceneIsDeleted) PlayPuzzleSound(Sound);
  });
}

void PuzzleScreenFrame::SetMinTargetFPSAfterDelay(double Delay) {
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) {
    Log::Line("ERROR: " + GetName() + " is not in the scene tree (SetMinTargetFPSAfterDelay)");
    return;
  }
  Tree->Delay(this, Delay, [this] {
    if (!bSceneIsDeleted) SetMinTargetFPS();
  });
}

ButtonRectDragComponent* PuzzleScreenFrame::LoadKeyButtonFromConstraints(const Vector4QVL& Constraints,
                                                                         DragHandler Handler,
                                                                         const std::string& ComponentID) {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no key " + ComponentID);
    return nullptr;
  }
  ButtonRectDragComponent* Key =
      Factory->LoadDragRectButtonFromConstraints(Constraints, Ref<Base2D>(this), std::move(Handler), ComponentID).Get();
  // Dragging is switched off so the key stays in place while the handler still gets its drag
  // events. The result may be null, so callers must check it.
  if (Key != nullptr) Key->bShouldMoveOnDrag = false;
  return Key;
}

void PuzzleScreenFrame::LogMissingComponent(std::string_view ComponentID) const {
  Log::Line("ERROR: " + std::string(ComponentID) + " == null in " + GetName());
}
