/*
 * Runs a row of dials that turn one value per tap until they form a combination that opens the
 * lock. LoadDials fills DialNums from the puzzle store and gives the dials their sprites, step
 * tracks and tap buttons. A tap reaches TapDial, which locks the dial, plays the track, sets the
 * new value and tests the combination; UnlockDial frees the dial after the step's time. OpenLock
 * marks the puzzle complete and schedules the return. The delayed calls test bSceneIsDeleted
 * before doing their work.
 */
#include "Scripts/Scene/Scenes/DialLockPuzzleScene.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Platform/Core/SceneTree.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"

using platform::Log;
using platform::Ref;

namespace {

// The strip's own animation runs over the whole sheet; the dials never play it.
constexpr double SheetAnimLength = 4.0;

std::string StepName(int From, int To) { return std::to_string(From) + "_" + std::to_string(To); }

}  // namespace

// Lock is a reference to the settings, not a copy, so they must outlive the scene. StartValues
// sets the number of dials.
DialLockPuzzleScene::DialLockPuzzleScene(const DialLockSettings& Settings)
    : DialNums(Settings.StartValues),
      LockDials(Settings.StartValues.size(), false),
      Lock(Settings) {}

SavedPuzzleValues DialLockPuzzleScene::ReadDialValues(const DialLockSettings& Settings,
                                                      const SaveDictionary& PuzzleStore) {
  return PuzzleSaveValues::ReadIntegers(PuzzleStore, Settings.KeyPrefix, Settings.StartValues, 0,
                                        Settings.NumValues - 1, 0);
}

bool DialLockPuzzleScene::IsMainKeyOpen() const {
  const InventoryManager* Store = InventoryManagerRef.Get();
  return Store != nullptr && Store->GetValueFromMain(Lock.MainKey) == platform::Variant("open");
}

void DialLockPuzzleScene::LoadDials() {
  if (InventoryManager* Store = InventoryManagerRef.Get()) {
    const SavedPuzzleValues Saved = ReadDialValues(Lock, Store->GetPuzzleInventory());
    PuzzleSaveValues::LogIfStartingLayout(Saved, Store->GetPuzzleInventory(), GetName());
    DialNums = Saved.Values;
  } else {
    Log::Line("ERROR: InventoryManagerRef == null, " + GetName() + " starts from its starting values");
  }
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no dials");
    return;
  }
  const int NumDials = static_cast<int>(DialNums.size());
  for (int Dial = 0; Dial < NumDials && Dial < static_cast<int>(Lock.DialRects.size()); ++Dial) {
    SpriteComponent* Sheet =
        Factory
            ->LoadSpriteFromConstraints(GetAssetPath() + Lock.SheetPrefix + std::to_string(Dial + 1) + "_sheet.png",
                                        Lock.DialRects[Dial], Lock.SheetColumns, Lock.SheetRows, Lock.SheetFrames,
                                        SheetAnimLength, Ref<Base2D>(this), SheetID(Dial), true)
            .Get();
    if (Sheet != nullptr) {
      const int Last = Lock.NumValues - 1;
      for (int Value = 0; Value < Last; ++Value) {
        // With 4 frames per step the track 2_3 runs from frame 9 to 12, and 12 is also the frame
        // ShowDialValue sets for 3, so a played step and a direct jump rest on the same picture.
        Sheet->AddCustomTrack(StepName(Value, Value + 1), 0.0, Lock.FramesPerStep * Value + 1, Lock.AnimTime,
                              Lock.FramesPerStep * (Value + 1));
      }
      // The wrap ends like every step, FramesPerStep frames on: on a strip with a last frame
      // showing 0 it stops there, on one without it past the end; the dial's unlock shows frame 0.
      Sheet->AddCustomTrack(StepName(Last, 0), 0.0, Lock.FramesPerStep * Last + 1, Lock.AnimTime,
                            Lock.FramesPerStep * Lock.NumValues);
    }
    ShowDialValue(Dial);
    const Vector4QVL& TapRect = Dial < static_cast<int>(Lock.TapRects.size()) ? Lock.TapRects[Dial] : Lock.DialRects[Dial];
    // The number in the ID must stay a single digit, because TapDial refuses a longer one.
    Factory->LoadTapRectButtonFromConstraints(
        TapRect, Ref<Base2D>(this),
        [Self = Ref<DialLockPuzzleScene>(this)](const std::string& ComponentID) {
          if (DialLockPuzzleScene* Scene = Self.Get()) Scene->TapDial(ComponentID);
        },
        "Dial_" + std::to_string(Dial + Lock.FirstTapNumber));
  }
}

void DialLockPuzzleScene::ShowDialValue(int Dial) {
  auto* Sheet = dynamic_cast<SpriteComponent*>(GetComponentByName(SheetID(Dial)));
  if (Sheet == nullptr) return;
  // A step still under way would carry on over the frame.
  if (SpriteAnimationPlayer* Player = Sheet->AnimationPlayer.Get()) Player->Stop(false);
  Sheet->SetFrame(Lock.FramesPerStep * DialNums[static_cast<size_t>(Dial)]);
}

// Taps change DialNums in memory without calling this. The values go out under the same KeyPrefix
// that ReadDialValues reads.
void DialLockPuzzleScene::SaveDials() {
  SavePuzzleIntegers(Lock.KeyPrefix, DialNums);
}

void DialLockPuzzleScene::TapDial(const std::string& ComponentID) {
  if (bPuzzleIsComplete) return;
  const size_t Underscore = ComponentID.rfind('_');
  const std::string Number = Underscore == std::string::npos ? std::string() : ComponentID.substr(Underscore + 1);
  const int NumDials = static_cast<int>(DialNums.size());
  const bool bIsDigit = Number.size() == 1 && Number[0] >= '0' && Number[0] <= '9';
  // With FirstTapNumber 1, Dial_3 is dial 2. Anything but a single digit becomes -1 and fails the
  // range test below.
  const int Dial = bIsDigit ? Number[0] - '0' - Lock.FirstTapNumber : -1;
  if (Dial < 0 || Dial >= NumDials) {
    Log::Line("ERROR: " + ComponentID + " is not a dial of " + GetName());
    return;
  }
  // Taps during a step are dropped, not queued. This also keeps the dial's value unchanged by taps
  // until UnlockDial reads it.
  if (LockDials[static_cast<size_t>(Dial)]) return;
  LockDials[static_cast<size_t>(Dial)] = true;
  const int Current = DialNums[static_cast<size_t>(Dial)];
  // The remainder wraps the last value: with 10 values, 9 leads to 0 and StepName gives 9_0, the
  // wrap track added in LoadDials.
  const int Next = (Current + 1) % Lock.NumValues;
  auto* Sheet = dynamic_cast<SpriteComponent*>(GetComponentByName(SheetID(Dial)));
  if (Sheet == nullptr) {
    Log::Line("ERROR: SpriteSheet == null for " + ComponentID);
    return;
  }
  Sheet->PlayAnim(StepName(Current, Next));
  if (Lock.TurnSoundDelay > 0.0) {
    if (platform::SceneTree* Tree = GetTree()) {
      Tree->Delay(this, Lock.TurnSoundDelay, [this] {
        if (!bSceneIsDeleted) PlayTurnSound();
      });
    }
  } else {
    PlayTurnSound();
  }
  // The value changes as the step begins, so the test below sees the new layout at once and the
  // lock can open while the strip is still turning.
  DialNums[static_cast<size_t>(Dial)] = Next;
  if (CheckIfComplete()) OpenLock(true);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, Lock.AnimTime, [this, Dial] {
      if (!bSceneIsDeleted) UnlockDial(Dial);
    });
  }
}

void DialLockPuzzleScene::UnlockDial(int Dial) {
  // Other values already rest on their own frame. With 4 frames per step and 10 values the wrap
  // ends at frame 40, which a strip of 40 frames, 0 to 39, does not have, so frame 0 is set here.
  if (DialNums[static_cast<size_t>(Dial)] == 0) ShowDialValue(Dial);
  LockDials[static_cast<size_t>(Dial)] = false;
}

bool DialLockPuzzleScene::CheckIfComplete() const {
  // Whole vectors are compared, so a combination whose length differs from DialNums never matches.
  return DialNums == Lock.Combination ||
         std::find(Lock.OtherCombinations.begin(), Lock.OtherCombinations.end(), DialNums) !=
             Lock.OtherCombinations.end();
}

void DialLockPuzzleScene::OpenLock(bool bShouldPlayCompleteSound) {
  if (InventoryManager* Store = InventoryManagerRef.Get()) Store->SetValueInMain(Lock.MainKey, "open");
  if (Lock.OpenBackSceneNum > 0) BackSceneNum = Lock.OpenBackSceneNum;
  // From here on TapDial ignores taps, so the winning values cannot be turned away during the
  // return time.
  bPuzzleIsComplete = true;
  GoBackSceneAfterDelay(Lock.ReturnTime);
  if (!bShouldPlayCompleteSound) return;
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, Lock.CompleteSoundDelay, [this] {
      if (!bSceneIsDeleted) PlayCompleteSound();
    });
  }
}

void DialLockPuzzleScene::PlayTurnSound() {
  // With no sounds listed there is no index to draw, so the turn stays silent.
  if (Lock.TurnSounds.empty()) return;
  const auto Choice = static_cast<size_t>(platform::Random::Global().Index(static_cast<int64_t>(Lock.TurnSounds.size())));
  const DialLockSettings::TurnSound& Sound = Lock.TurnSounds[Choice];
  PlaySound(Sound.Name, Sound.Volume, false, 0.0, Sound.Pitch);
}

void DialLockPuzzleScene::PlayCompleteSound() {
  PlaySound(Lock.CompleteSound.Name, Lock.CompleteSound.Volume, false, 0.0, Lock.CompleteSound.Pitch);
}
