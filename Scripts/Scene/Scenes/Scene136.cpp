/*
 * Configures a row of five dials for DialLockPuzzleScene, which receives the settings through its
 * constructor. Ready either loads the dials for play or, when the main key already reads open,
 * also schedules the way out to another scene. Leaving saves the dials in both cases and plays the
 * door sounds only when the puzzle is complete.
 */
#include "Scripts/Scene/Scenes/Scene136.h"

namespace {

constexpr int NumDials = 5;
constexpr int ShedFrontSceneNum = 133;
// Entered already open, the scene waits a little longer than after the solve.
constexpr double ReturnWhenEnteredOpen = 2.5;

DialLockSettings MakeSettings() {
  DialLockSettings Lock;
  Lock.NumValues = 8;
  Lock.FramesPerStep = 5;
  Lock.SheetColumns = 10;
  Lock.SheetRows = 4;
  Lock.SheetPrefix = "scene136_dial";
  Lock.AnimTime = 0.2;
  for (int Dial = 0; Dial < NumDials; ++Dial) {
    // Right and bottom edges are stored as reciprocals. For dial 0 the left edge is 0.3125 and the
    // right 0.3825, stored as 1 / 0.3825, about 2.614.
    const double Left = 0.3125 + 0.078 * Dial;
    const double Right = Left + 0.07;
    Lock.DialRects.push_back({Left, 1.0 / Right, 0.385, 1.0 / 0.625});
    // The rims at the sides belong to the neighbouring dials' frames.
    Lock.TapRects.push_back({Left + 0.012, 1.0 / (Right - 0.012), 0.385, 1.0 / 0.625});
  }
  Lock.TurnSounds = {{"sfx_puzzle_switch_10", 0.15, 1.0},
                     {"sfx_puzzle_switch_11", 0.15, 1.1},
                     {"sfx_puzzle_switch_12", 0.15, 1.0}};
  Lock.Combination = {3, 2, 4, 0, 1};
  Lock.StartValues = {0, 4, 3, 6, 2};
  Lock.KeyPrefix = "s136_dial";
  Lock.MainKey = "3_Shed";
  Lock.OpenBackSceneNum = ShedFrontSceneNum;
  Lock.ReturnTime = 2.4;
  Lock.CompleteSound = {"sfx_puzzle_unlock_01", 0.65, 1.0};
  Lock.CompleteSoundDelay = 0.1;
  return Lock;
}

}  // namespace

const DialLockSettings& Scene136::Settings() {
  // Built on the first call and kept from then on, so the base constructor can take a reference
  // before this object's own part exists.
  static const DialLockSettings Lock = MakeSettings();
  return Lock;
}

Scene136::Scene136() : DialLockPuzzleScene(Settings()) {
  SceneNum = 136;
  BackSceneNum = 138;
  HighARMaxOffsetBiasY = 1.2;
  HighARMaxGlobalShiftX = -0.015;
}

void Scene136::Ready() {
  DialLockPuzzleScene::Ready();
  SetWorldEnvironmentForAct3Exterior(0.145);
  PlayAct3ExteriorAmienceSounds();
  if (IsMainKeyOpen()) {
    // ExecuteOnLeaveScene reads this flag, so the door sounds also play when the scene was entered
    // already open.
    bPuzzleIsComplete = true;
    BackSceneNum = ShedFrontSceneNum;
    GoBackSceneAfterDelay(ReturnWhenEnteredOpen);
  }
  LoadDials();
}

void Scene136::ExecuteOnLeaveScene() {
  DialLockPuzzleScene::ExecuteOnLeaveScene();
  // This comes before the early return so that a half-finished arrangement is kept too.
  SaveDials();
  if (!bPuzzleIsComplete) return;
  PlaySound("sfx_door_squeak_05", 0.25, false, 0.0, 0.85);
  PlaySound("sfx_latch_unlock_02", 0.2);
}

void Scene136::SolvePuzzle() {
  if (bPuzzleIsComplete) return;
  DialNums = Lock.Combination;
  for (int Dial = 0; Dial < static_cast<int>(DialNums.size()); ++Dial) ShowDialValue(Dial);
  if (CheckIfComplete()) OpenLock(true);
}
