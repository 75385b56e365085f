/*
 * Runs a lock of numbered dials in which each tap moves one dial a digit up and the right
 * combination opens the toolbox. DialNumbers holds the state: LoadDials fills it from the saved
 * digits, Scene99Dial changes it, ShowDigit draws it and CheckIfComplete compares it with Code.
 * Both a player's last tap and SolvePuzzle end in CompletePuzzle of the shared frame.
 */
#include "Scripts/Scene/Scenes/Scene99.h"

#include <vector>

#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTapComponent.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"
#include "Scripts/Manager/ComponentManager.h"

using platform::Log;
using platform::Ref;

// Differs from Code in every place, so a new game never starts with a dial already right.
const Scene99::Digits Scene99::StartDigits{4, 2, 9, 8, 0, 1, 7, 5};
// Read off the four clue sights of the act, two digits each.
const Scene99::Digits Scene99::Code{3, 8, 1, 6, 2, 0, 9, 4};

namespace {

constexpr const char* DialKeyPrefix = "s99_dial";
constexpr int NumDigits = 10;

// Left, right, top and bottom of each dial in fractions of the virtual screen, dial 1 first.
constexpr double DialBoxes[Scene99::NumDials][4] = {
    {0.46993, 0.54948, 0.18741, 0.32176}, {0.61963, 0.70313, 0.17584, 0.33102}, {0.46993, 0.54557, 0.38177, 0.50926},
    {0.61963, 0.69271, 0.37483, 0.50695}, {0.46993, 0.54557, 0.56918, 0.68982}, {0.61573, 0.6875, 0.55993, 0.6875},
    {0.47123, 0.54427, 0.74271, 0.86342}, {0.60922, 0.6875, 0.72652, 0.86342},
};

// Dial counts from 1. The right and bottom edges go in as reciprocals, so dial 1 with its right
// edge at 0.54948 passes about 1.82.
Vector4QVL DialConstraints(int Dial) {
  const double* Box = DialBoxes[Dial - 1];
  return {Box[0], 1.0 / Box[1], Box[2], 1.0 / Box[3]};
}

std::string DigitImageID(int Dial, int Digit) { return "dial" + std::to_string(Dial) + "_" + std::to_string(Digit); }

}  // namespace

Scene99::Scene99() : PuzzleScreenFrame("Scene99") {
  SceneNum = 99;
  BackSceneNum = 106;
  // These fields describe the solved state to PuzzleScreenFrame; the way back then leads to scene
  // 107 instead of 106.
  Completion.ProgressKey = "3_Toolbox";
  Completion.SolvedValue = "open";
  Completion.SolvedBackSceneNum = 107;
  Completion.ReturnDelay = 2.4;
  Completion.SuccessSound = {"sfx_puzzle_unlock_01", 0.75, 1.0};
  Completion.SuccessSoundDelay = 0.045;
}

void Scene99::Ready() {
  PuzzleScreenFrame::Ready();
  SetWorldEnvironmentForAct3Exterior(0.1);
  PlayAct3ExteriorAmienceSounds();
  if (IsProgressKeySolved()) MarkSolvedOnEntry();
  LoadDials();
}

void Scene99::LoadDials() {
  // The start digits stand in for missing values, and 0 to 9 is the accepted range. The loop below
  // needs one number for each dial.
  const std::vector<int> Stored =
      LoadPuzzleIntegers(DialKeyPrefix, {StartDigits.begin(), StartDigits.end()}, 0, NumDigits - 1);
  // Filled before the factory is checked, so SavePuzzleState has the real digits even if no dial
  // could be drawn.
  for (int Dial = 0; Dial < NumDials; ++Dial)
    DialNumbers[static_cast<size_t>(Dial)] = Stored[static_cast<size_t>(Dial)];
  ComponentManager* Factory = ComponentManagerRef.Get();
  if (Factory == nullptr) {
    Log::Line("ERROR: ComponentManagerRef == null, " + GetName() + " has no dials");
    return;
  }
  for (int Dial = 1; Dial <= NumDials; ++Dial) {
    Factory->LoadTapRectButtonFromConstraints(DialConstraints(Dial), Ref<Base2D>(this),
                                              TapHandlerFor(this, &Scene99::Scene99Dial),
                                              "Scene99Dial_" + std::to_string(Dial));
    // All ten digits of a dial are loaded into the same box at once, so a tap only has to switch
    // alphas and loads nothing.
    for (int Digit = 0; Digit < NumDigits; ++Digit) {
      Factory->LoadImageFromConstraints(
          GetAssetPath() + "scene99_dial" + std::to_string(Dial) + "_" + std::to_string(Digit) + ".png",
          DialConstraints(Dial), Ref<Base2D>(this), DigitImageID(Dial, Digit));
    }
    ShowDigit(Dial);
  }
}

void Scene99::ShowDigit(int Dial) {
  const int Shown = DialNumbers[static_cast<size_t>(Dial - 1)];
  for (int Digit = 0; Digit < NumDigits; ++Digit) {
    if (BaseComponent* Image = FindComponent<BaseComponent>(DigitImageID(Dial, Digit))) {
      Image->SetComponentAlpha(Digit == Shown ? 1.0 : 0.0);
    }
  }
}

void Scene99::Scene99Dial(const std::string& ComponentID) {
  if (!CanTakeInput()) return;
  // The number at the end of the ID names the dial, so "Scene99Dial_3" gives 3; the range check
  // protects the array access below.
  const int Dial = GetComponentNumber(ComponentID);
  if (Dial < 1 || Dial > NumDials) {
    Log::Line("ERROR: " + ComponentID + " is not a dial of " + GetName());
    return;
  }
  PlaySound(platform::Random::Global().Index(2) == 0 ? "sfx_puzzle_switch_20" : "sfx_puzzle_switch_19", 0.09, false,
            0.0, 1.25);
  int& Digit = DialNumbers[static_cast<size_t>(Dial - 1)];
  // Dials turn only upwards and wrap: 9 becomes (9 + 1) % 10 = 0, so going back one digit takes
  // nine taps.
  Digit = (Digit + 1) % NumDigits;
  ShowDigit(Dial);
  // Tested after each tap, so the lock opens on the digit that completes the code, with no
  // separate confirmation.
  if (CheckIfComplete()) CompletePuzzle();
}

bool Scene99::CheckIfComplete() const { return DialNumbers == Code; }

// Sets the dials to the code without taps and does nothing if the puzzle is already complete, so
// completion does not run twice.
void Scene99::SolvePuzzle() {
  if (bPuzzleIsComplete) return;
  DialNumbers = Code;
  for (int Dial = 1; Dial <= NumDials; ++Dial) ShowDigit(Dial);
  CompletePuzzle();
}

// Uses the prefix and dial order that LoadDials reads; changing either on one side alone would mix
// up saved digits.
void Scene99::SavePuzzleState() { SavePuzzleIntegers(DialKeyPrefix, {DialNumbers.begin(), DialNumbers.end()}); }
