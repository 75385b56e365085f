/*
 * Loads the bedroom's picture, hotspots and dust, and runs a timed opening when the Starting flag
 * is set. Ready starts the opening, whose steps call one another through delays; the last step
 * either ends it or shows the tutorial prompt, whose answer arrives in OnPromptEnd.
 * bIsAnimatingTutorial is the shared gate: the hotspot handlers ignore taps while it is true. Each
 * way out goes through FinishAnimatingTutorial, which clears the gate and unlocks the HUD buttons.
 */
#include "Scripts/Scene/Scenes/Scene1.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"
#include "Scripts/Scene/InGameUI/InventoryUI.h"
#include "Scripts/Scene/InGameUI/PromptTooltipUI.h"
#include "Scripts/Scene/Scenes/Act0Rooms.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using room::Box;
using platform::Log;

namespace {

constexpr int HardDifficulty = 1;

// A null button is skipped, so callers can pass the result of Get() unchecked.
void SetLocked(ButtonRectTextureComponent* Button, bool bLocked) {
  if (Button == nullptr) return;
  if (bLocked) {
    Button->LockInteraction();
  } else {
    Button->UnlockInteraction();
  }
}

}  // namespace

Scene1::Scene1() {
  SceneNum = 1;
  BackSceneNum = 0;
}

void Scene1::Ready() {
  BaseAct0InteriorScenes::Ready();
  room::StartDust(*this, {.NumParticles = 65,
                          .CenterXY = {0.8772, 0.519},
                          .ExtendRadius = 0.1,
                          .ParticleSize = 0.0019,
                          .BaseAlpha = 0.95,
                          .CustomMaskValue = -1});
  // The polaroid is drawn only while HasCamera is false. Its box (x 0.16 to 0.24, y 0.55 to 0.65)
  // lies inside the Scene1To2 hotspot below.
  if (!room::ReadFlag(*this, "HasCamera", false)) {
    room::LoadPicture(*this, "scene1_polaroid.png", Box(0.16, 0.55, 0.24, 0.65), "polaroid");
  }
  room::LoadHotspot(*this, Box(0.0, 0.6, 0.35, 1.0), [this](const std::string& ID) { Scene1Mess(ID); }, "Scene1Mess");
  room::LoadHotspot(*this, Box(0.55, 0.7, 0.85, 1.0), [this](const std::string& ID) { Scene1Mess(ID); },
                    "Scene1Mess2");
  room::LoadHotspot(*this, Box(0.08, 0.45, 0.35, 0.7), [this](const std::string& ID) { Scene1To2(ID); }, "Scene1To2");
  room::LoadHotspot(*this, Box(0.85, 0.15, 1.0, 0.85), [this](const std::string& ID) { Scene1To3(ID); }, "Scene1To3");
  // Step 0 runs inside this call, so taps are already blocked when Ready returns.
  if (room::ReadFlag(*this, "Starting", false)) StartOpeningSequence();
  UpdateObjectiveText();
}

void Scene1::StartOpeningSequence() {
  // Cleared at once, so coming back to the room does not replay the opening.
  room::WriteValue(*this, "Starting", false);
  const InventoryManager* Store = InventoryManagerRef.Get();
  // The same reading as the interface manager's, which builds the prompt on this condition.
  bIsFirstPlaythrough = Store != nullptr && Store->GetValueFromConfig("NumberOfPlaythroughs").AsInt(-1) == 0;
  if (bIsFirstPlaythrough) {
    if (PromptTooltipUI* Prompt = act0::FindTutorialPrompt(*this)) {
      Prompt->SetReferenceToScene1(platform::Ref<BaseGameScene>(this));
    }
  } else {
    room::WriteValue(*this, "TooltipEnabled", false);
  }
  RunOpeningStep(0);
}

void Scene1::LockHudForOpening() {
  if (IconUI* Icons = act0::FindIconBar(*this, "the opening")) {
    SetLocked(Icons->HomeButton.Get(), true);
    SetLocked(Icons->ObjectiveButton.Get(), true);
    SetLocked(Icons->HintButton.Get(), true);
  }
  if (InventoryUI* Inventory = act0::FindInventory(*this, "the opening")) SetLocked(Inventory->CombineButton.Get(), true);
}

void Scene1::RunOpeningStep(int Step) {
  // Must come before the switch: step 3 may call FinishAnimatingTutorial, and locking after that
  // would leave the buttons dead.
  LockHudForOpening();
  switch (Step) {
    case 0:
      bIsAnimatingTutorial = true;
      room::AfterDelay(*this, FirstMessageDelay, [this] { RunOpeningStep(1); });
      break;
    case 1:
      AnimateMainLabel("What a night... I barely slept. Time to get ready for work.", 3.75, "INGAMETEXT_118");
      room::AfterDelay(*this, SecondMessageDelay, [this] { RunOpeningStep(2); });
      break;
    case 2:
      AnimateMainLabel("INGAMETEXT_735", 3.25);
      room::AfterDelay(*this, PromptDelay, [this] { RunOpeningStep(3); });
      break;
    default:
      if (!bIsFirstPlaythrough) {
        FinishAnimatingTutorial();
      } else if (PromptTooltipUI* Prompt = act0::FindTutorialPrompt(*this)) {
        // The opening lasts until the prompt answers.
        Prompt->FadePrompt(true);
      } else {
        // With no prompt there is no answer to wait for, so the opening ends here; otherwise the
        // room would stay blocked.
        Log::Line("ERROR: InGameUIManagerRef.PromptTooltipUINode == null!");
        FinishAnimatingTutorial();
      }
      break;
  }
}

void Scene1::FinishAnimatingTutorial() {
  bIsAnimatingTutorial = false;
  const InventoryManager* Store = InventoryManagerRef.Get();
  // A null store reads as not hard, so the hint button is unlocked in that case.
  const bool bIsHard = Store != nullptr && Store->GetValueFromMain("Difficulty").AsInt(0) == HardDifficulty;
  if (IconUI* Icons = act0::FindIconBar(*this, "FinishAnimatingTutorial")) {
    SetLocked(Icons->HomeButton.Get(), false);
    SetLocked(Icons->ObjectiveButton.Get(), false);
    // The HUD keeps the hint button locked on the hard difficulty.
    if (!bIsHard) SetLocked(Icons->HintButton.Get(), false);
  }
  if (InventoryUI* Inventory = act0::FindInventory(*this, "FinishAnimatingTutorial")) {
    SetLocked(Inventory->CombineButton.Get(), false);
  }
}

// Any other answer leaves the opening running, with the hotspots still blocked.
void Scene1::OnPromptEnd(const std::string& ButtonPressed) {
  if (ButtonPressed == "no") {
    FinishAnimatingTutorial();
    room::WriteValue(*this, "TooltipEnabled", false);
  } else if (ButtonPressed == "done") {
    FinishAnimatingTutorial();
  }
}

void Scene1::Scene1Mess(const std::string& /*ComponentID*/) {
  if (bIsAnimatingTutorial) return;
  AnimateMainLabel("My room is a mess. I'll tidy it up some other day.", 3.5, "INGAMETEXT_107");
}

void Scene1::Scene1To2(const std::string& /*ComponentID*/) {
  if (!bIsAnimatingTutorial) TransitionToScene(2);
}

void Scene1::Scene1To3(const std::string& /*ComponentID*/) {
  if (!bIsAnimatingTutorial) TransitionToScene(3);
}
