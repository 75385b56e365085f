/*
 * Shows sixteen toggles and completes the puzzle when their states equal Code.
 * WhichButtonsArePressed is the state the methods share: LoadStates fills it from the store, a tap
 * flips one entry, ShowButtonState turns it into image opacity and SavePuzzleState writes it back.
 * Ready loads the states before the images because each image takes its opacity from them as it is
 * made. Names and keys count buttons from 1, while the array is indexed from 0.
 */
#include "Scripts/Scene/Scenes/Scene54.h"

#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"
#include "Scripts/Scene/Scenes/Act1Tunnel.h"
#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

using platform::Log;
using platform::Ref;

// The pattern scratched on the underside of the desk top.
const Scene54::Pattern Scene54::Code{1, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 0, 0, 0, 1, 1};

namespace {

// Loading and saving must use the same prefix, or the pattern would not come back on the next
// visit.
constexpr const char* GridKeyPrefix = "s54_grid";
constexpr int GridSide = 4;
// The centres of button 1 and button 16; the others are spaced evenly between them.
constexpr double FirstX = 0.30807;
constexpr double FirstY = 0.2272;
constexpr double LastX = 0.74096;
constexpr double LastY = 0.7663;
constexpr double TapWidth = 0.12;
constexpr double TapHeight = 0.15;
constexpr double ReturnDelay = 2.5;

const PuzzleSound PressSound{"sfx_puzzle_button_19", 0.125, 0.8};
const PuzzleSound ReleaseSound{"sfx_puzzle_button_20", 0.075, 0.8};

Vector4QVL ButtonConstraints(int Button) {
  const int Column = (Button - 1) % GridSide;
  const int Row = (Button - 1) / GridSide;
  const double X = FirstX + (LastX - FirstX) * Column / (GridSide - 1);
  const double Y = FirstY + (LastY - FirstY) * Row / (GridSide - 1);
  return {X - TapWidth / 2.0, 1.0 / (X + TapWidth / 2.0), Y - TapHeight / 2.0, 1.0 / (Y + TapHeight / 2.0)};
}

std::string ButtonImageID(int Button) { return "ButtonImage" + std::to_string(Button); }

}  // namespace

Scene54::Scene54() : PuzzleScreenFrame("Scene54") {
  SceneNum = 54;
  BackSceneNum = 28;
  Completion.ProgressKey = "1_Drawer";
  Completion.SolvedValue = "open";
  // The back arrow and the return lead to the opened drawer once it is open.
  Completion.SolvedBackSceneNum = OpenDrawerSceneNum;
  Completion.ReturnDelay = ReturnDelay;
  Completion.SuccessSound = {"sfx_puzzle_unlock_03", 0.25, 1.0};
  Completion.SuccessSoundDelay = 0.1;
}

void Scene54::Ready() {
  PuzzleScreenFrame::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.075, 0.025);
  LoadOverlay();
  LoadStates();
  LoadButtonImages();
  LoadButtons();
  // Comes last, when the buttons and their images are already in place.
  if (IsProgressKeySolved()) MarkSolvedOnEntry();
}

void Scene54::LoadOverlay() {
  const DeviceManager* Device = DeviceManagerRef.Get();
  // Android goes without this overlay; a missing DeviceManager does not count as Android.
  if (Device != nullptr && Device->DeviceName == "Android") return;
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  ImageComponent* Overlay = Factory
                                ->LoadBaseImageByAR(GetAssetPath() + "scene54_Overlay.png", ScreenManager::VisibleAR,
                                                    Ref<Base2D>(this), "overlay", {0.0, 0.0}, "front")
                                .Get();
  if (Overlay == nullptr) return;
  Overlay->SetCustomBlendMode("softlight");
  Overlay->SetZIndex(10);
  Overlay->SetComponentAlpha(0.7);
  // The tint follows the power as it is at loading and is not updated later in the visit.
  Overlay->SetComponentTint(act1tunnel::IsPowerOn(*this) ? platform::Color(1.0, 0.91, 0.82, 1.0)
                                                         : platform::Color(1.0, 0.94, 0.87, 1.0));
}

void Scene54::LoadStates() {
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    for (int Button = 1; Button <= NumButtons; ++Button) {
      // This pass just reports missing entries and changes nothing; the values themselves come
      // from LoadPuzzleIntegers below, with sixteen zeros, all buttons out, as the defaults.
      if (Store->GetPuzzleInventory().Get(PuzzleSaveValues::KeyFor(GridKeyPrefix, Button)).IsNull()) {
        Log::Line("WARNING: IsPressed == null found for " + std::to_string(Button));
      }
    }
  }
  const std::vector<int> Stored = LoadPuzzleIntegers(GridKeyPrefix, std::vector<int>(NumButtons, 0), 0, 1, 0);
  for (int Button = 0; Button < NumButtons; ++Button) {
    WhichButtonsArePressed[static_cast<size_t>(Button)] = Stored[static_cast<size_t>(Button)];
  }
}

void Scene54::LoadButtonImages() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) return;
  // From the last to the first, so that lower numbers draw above higher ones.
  for (int Button = NumButtons; Button >= 1; --Button) {
    Factory->LoadImageFromConstraints(GetAssetPath() + "scene54_button" + std::to_string(Button) + ".png",
                                      ButtonConstraints(Button), Ref<Base2D>(this), ButtonImageID(Button));
    ShowButtonState(Button);
  }
}

void Scene54::LoadButtons() {
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no buttons");
    return;
  }
  for (int Button = 1; Button <= NumButtons; ++Button) {
    Factory->LoadTapRectButtonFromConstraints(ButtonConstraints(Button), Ref<Base2D>(this),
                                              TapHandlerFor(this, &Scene54::Scene54TapOnButton),
                                              "Button_" + std::to_string(Button));
  }
}

void Scene54::ShowButtonState(int Button) {
  if (BaseComponent* Image = FindComponent<BaseComponent>(ButtonImageID(Button))) {
    // The image shows the button standing out: state 0 gives opacity 1, state 1 gives opacity 0.
    // This works as long as the states stay 0 or 1.
    Image->SetComponentAlpha(1.0 - WhichButtonsArePressed[static_cast<size_t>(Button - 1)]);
  }
}

void Scene54::Scene54TapOnButton(const std::string& ComponentID) {
  if (!CanTakeInput()) return;
  const int Button = GetComponentNumber(ComponentID);
  // The number comes from the component's name, so it is checked before it is used as an index.
  if (Button < 1 || Button > NumButtons) {
    Log::Line("ERROR: " + ComponentID + " is not a button of " + GetName());
    return;
  }
  int& State = WhichButtonsArePressed[static_cast<size_t>(Button - 1)];
  // The sound is chosen from the state before the flip: a button that is out is about to be
  // pressed.
  PlayPuzzleSound(State == 0 ? PressSound : ReleaseSound);
  // Flips 0 to 1 and 1 to 0 through the reference, so the array is already up to date for the
  // image and the test below.
  State = 1 - State;
  ShowButtonState(Button);
  if (CheckIfComplete()) CompletePuzzle();
}

// All sixteen states have to match: buttons 1, 4, 6, 7, 9, 10, 15 and 16 in, the others out. One
// press too many fails as surely as one missing.
bool Scene54::CheckIfComplete() const { return WhichButtonsArePressed == Code; }

// Sets the pattern directly, past the input check and the press sounds, then refreshes every
// image, since any number of them may have changed.
void Scene54::SolvePuzzle() {
  WhichButtonsArePressed = Code;
  for (int Button = 1; Button <= NumButtons; ++Button) ShowButtonState(Button);
  CompletePuzzle();
}

// Writes the states in array order, button 1 first, the order in which LoadStates reads them back.
void Scene54::SavePuzzleState() {
  SavePuzzleIntegers(GridKeyPrefix, {WhichButtonsArePressed.begin(), WhichButtonsArePressed.end()});
}
