/*
 * Builds a keypad of eight pictured keys and six lights, collects the number keys pressed and
 * opens the register when the entry matches the code. Ready loads the pictures and buttons; after
 * that the buttons call TapButton, which swaps the key's picture and passes a release on to
 * OnTapEnd, where the entry is extended, cleared or checked. A wrong entry starts a chain of
 * delayed steps that blinks the lights, and bIsAnimating keeps TapButton from entering keys until
 * the last step resets it. Lights and key pictures are looked up by name, so loading and changing
 * them must both go through LightID and KeyImageID.
 */
#include "Scripts/Scene/Scenes/Scene23.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/InventoryManager.h"

using platform::Log;
using platform::Ref;

// The prices on the shop's gemstone labels, in the order of the display.
const std::array<int, Scene23::NumLights> Scene23::Code{4, 1, 6, 2, 5, 3};

namespace {

// Left, right, top and bottom in fractions of the virtual screen.
struct Box {
  double Left;
  double Right;
  double Top;
  double Bottom;

  // Right and bottom go out as reciprocals, so neither may be zero: FirstLightBox gives {0.3575, 1
  // / 0.3925, 0.265, 1 / 0.3275}. Down is added to top and bottom alike, which shifts the box
  // without changing its height.
  Vector4QVL Constraints(double Down = 0.0) const { return {Left, 1.0 / Right, Top + Down, 1.0 / (Bottom + Down)}; }
};

constexpr Box TapeBox{0.655, 0.79, 0.08, 0.36};
constexpr Box FirstLightBox{0.3575, 0.3925, 0.265, 0.3275};
// Measured from left edge to left edge; lights 0.035 wide leave gaps of 0.0125. Light 3 starts at
// 0.3575 + 2 * 0.0475 = 0.4525.
constexpr double LightStep = 0.0475;
// The number keys in two rows of three, the enter and clear keys in a column on their right.
constexpr Box KeyBoxes[Scene23::NumKeys] = {
    {0.345, 0.425, 0.42, 0.555}, {0.44, 0.52, 0.42, 0.555},   {0.535, 0.615, 0.42, 0.555}, {0.345, 0.425, 0.575, 0.71},
    {0.44, 0.52, 0.575, 0.71},   {0.535, 0.615, 0.575, 0.71}, {0.635, 0.72, 0.575, 0.71},  {0.635, 0.72, 0.42, 0.555},
};
// A pressed key is drawn a little lower.
constexpr double PressedDrop = 0.0075;

const PuzzleSound KeyDownSound{"sfx_puzzle_button_02", 1.0, 1.0};
const PuzzleSound KeyUpSound{"sfx_puzzle_button_02", 0.8, 0.875};
const PuzzleSound FailSound{"sfx_puzzle_beep_02", 0.5, 1.0};

std::string LightID(int Light) { return "light" + std::to_string(Light); }
std::string KeyImageID(int Key, bool bIsPressed) {
  return "Button_" + std::to_string(Key) + (bIsPressed ? "_pressed" : "_unpressed");
}

}  // namespace

Scene23::Scene23() : PuzzleScreenFrame("Scene23") {
  SceneNum = 23;
  BackSceneNum = 73;
  Completion.ProgressKey = "2_CashRegister";
  Completion.SolvedValue = "open";
  Completion.ReturnDelay = 2.2;
  Completion.SuccessSound = {"sfx_puzzle_beep_01", 0.65, 1.0};
}

void Scene23::Ready() {
  PuzzleScreenFrame::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.02, 0.01);
  LoadKeypad();
  if (IsProgressKeySolved()) MarkSolvedOnEntry();
}

void Scene23::LoadKeypad() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no keypad");
    return;
  }
  const InventoryManager* Store = InventoryManagerRef.Get();
  // Without an inventory manager the ordinary tape is shown.
  const bool bColorBlind = Store != nullptr && Store->IsColorBlindEnable();
  const std::string Tape = bColorBlind ? "tape_cb" : "tape";
  Factory->LoadImageFromConstraints(GetAssetPath() + "scene23_" + Tape + ".png", TapeBox.Constraints(),
                                    Ref<Base2D>(this), Tape);
  for (int Light = 1; Light <= NumLights; ++Light) {
    const double Shift = LightStep * (Light - 1);
    const Box Each{FirstLightBox.Left + Shift, FirstLightBox.Right + Shift, FirstLightBox.Top, FirstLightBox.Bottom};
    Factory->LoadImageFromConstraints(GetAssetPath() + "scene23_light" + std::to_string(Light) + ".png",
                                      Each.Constraints(), Ref<Base2D>(this), LightID(Light));
  }
  SetAllLightsAlpha(0.0);
  // Key 1's images end on top within each group, and every pressed image above every released one.
  for (const bool bIsPressed : {false, true}) {
    for (int Key = NumKeys; Key >= 1; --Key) {
      const std::string File = "scene23_button" + std::to_string(Key) + (bIsPressed ? "_pressed" : "_unpressed");
      ImageComponent* Image =
          Factory
              ->LoadImageFromConstraints(GetAssetPath() + File + ".png",
                                         KeyBoxes[Key - 1].Constraints(bIsPressed ? PressedDrop : 0.0),
                                         Ref<Base2D>(this), KeyImageID(Key, bIsPressed))
              .Get();
      if (Image != nullptr && bIsPressed) Image->SetComponentAlpha(0.0);
    }
  }
  // The touch areas use the boxes without the drop, so they stay put while the pressed picture
  // lies lower.
  for (int Key = 1; Key <= NumKeys; ++Key) {
    LoadKeyButtonFromConstraints(KeyBoxes[Key - 1].Constraints(), DragHandlerFor(this, &Scene23::TapButton),
                                 "Button_" + std::to_string(Key));
  }
}

void Scene23::TapButton(const std::string& ComponentID, const std::string& EventID, platform::Vec2 /*DelPos*/) {
  const int Key = GetComponentNumber(ComponentID);
  if (Key < 1 || Key > NumKeys) {
    Log::Line("ERROR: " + ComponentID + " is not a key of " + GetName());
    return;
  }
  // A key held while the keypad stopped taking keys (the hint opened the register, the scene is
  // leaving) still comes up; it enters nothing.
  if (bIsAnimating || !CanTakeInput()) {
    if (EventID == DragEvent::End) ShowKeyPressed(Key, false);
    return;
  }
  if (EventID == DragEvent::Start) {
    ShowKeyPressed(Key, true);
    PlayPuzzleSound(KeyDownSound);
  } else if (EventID == DragEvent::End) {
    ShowKeyPressed(Key, false);
    PlayPuzzleSound(KeyUpSound);
    OnTapEnd(ComponentID);
  }
}

// Lights count presses, not keys: pressing key 5 first turns on light 1. A seventh number is
// ignored until enter or clear empties the entry. bIsAnimating is not checked here, because
// TapButton has done so before calling.
void Scene23::OnTapEnd(const std::string& ComponentID) {
  const int Key = GetComponentNumber(ComponentID);
  if (Key >= 1 && Key <= NumLights) {
    if (static_cast<int>(ButtonsPressed.size()) >= NumLights) return;
    ButtonsPressed.push_back(Key);
    SetLightAlpha(static_cast<int>(ButtonsPressed.size()), 1.0);
  } else if (Key == ClearKey) {
    SetAllLightsAlpha(0.0);
    ButtonsPressed.clear();
  } else if (Key == EnterKey) {
    if (IsCodeEntered()) {
      CompletePuzzle();
      return;
    }
    // Enter with fewer than six keys, even with none, ends up here too. The flag and the locks are
    // set before step 0, which runs at once inside this call, while the later steps come from the
    // timer.
    ButtonsPressed.clear();
    bIsAnimating = true;
    DisableInteractionOfComponents();
    LockSceneTransition();
    AnimateLightsForPuzzleFail(0);
    PlayPuzzleSound(FailSound);
  }
}

bool Scene23::IsCodeEntered() const {
  // The sizes are compared first because std::equal walks the whole length of Code and would read
  // past the end of a shorter entry.
  return ButtonsPressed.size() == Code.size() && std::equal(Code.begin(), Code.end(), ButtonsPressed.begin());
}

// Even steps darken the lights and odd ones turn them on. Step 5 comes 5 * 0.25 = 1.25 seconds
// after the start and undoes the locks set in OnTapEnd. Step 4 was dark, so the lights match the
// emptied entry when input opens again.
void Scene23::AnimateLightsForPuzzleFail(int Inc) {
  if (Inc >= BlinkSteps) {
    bIsAnimating = false;
    EnableInteractionOfComponents();
    UnlockSceneTransition();
    return;
  }
  SetAllLightsAlpha(Inc % 2 == 1 ? 1.0 : 0.0);
  platform::SceneTree* Tree = GetTree();
  if (Tree == nullptr) return;
  Tree->Delay(this, BlinkTime, [this, Inc] {
    // The delay can run out after the scene is marked as deleted; the chain then ends here.
    if (!bSceneIsDeleted) AnimateLightsForPuzzleFail(Inc + 1);
  });
}

void Scene23::SolvePuzzle() {
  if (bPuzzleIsComplete) return;
  CompletePuzzle(false);
}

// The two pictures of a key get opposite alphas, so one shows while the other is hidden.
void Scene23::ShowKeyPressed(int Key, bool bIsPressed) {
  if (BaseComponent* Pressed = FindComponent<BaseComponent>(KeyImageID(Key, true))) {
    Pressed->SetComponentAlpha(bIsPressed ? 1.0 : 0.0);
  }
  if (BaseComponent* Released = FindComponent<BaseComponent>(KeyImageID(Key, false))) {
    Released->SetComponentAlpha(bIsPressed ? 0.0 : 1.0);
  }
}

void Scene23::SetLightAlpha(int Light, double Alpha) {
  if (BaseComponent* Image = FindComponent<BaseComponent>(LightID(Light))) Image->SetComponentAlpha(Alpha);
}

void Scene23::SetAllLightsAlpha(double Alpha) {
  for (int Light = 1; Light <= NumLights; ++Light) SetLightAlpha(Light, Alpha);
}
