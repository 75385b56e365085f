/*
 * Builds one shared settings object for a six-dial lock and hands it to DialLockPuzzleScene, whose
 * methods load, check and save the dials. On entry an open main key schedules the way back after
 * 2.2 s, and otherwise dials that load on the code open the lock. Leaving saves the dials after
 * the base class has done its own leaving work.
 */
#include "Scripts/Scene/Scenes/Scene21.h"

namespace {

constexpr int NumDials = 6;

DialLockSettings MakeSettings() {
  DialLockSettings Lock;
  Lock.NumValues = 10;
  Lock.FramesPerStep = 4;
  Lock.SheetColumns = 4;
  Lock.SheetRows = 10;
  Lock.SheetPrefix = "scene21_dial";
  Lock.AnimTime = 0.15;
  for (int Dial = 0; Dial < NumDials; ++Dial) {
    // Right and bottom edges are stored as reciprocals: dial 5 spans 0.65 to 0.7125 and stores 1 /
    // 0.7125.
    const double Left = 0.2875 + 0.0725 * Dial;
    // The whole dial is its tap area.
    Lock.DialRects.push_back({Left, 1.0 / (Left + 0.0625), 0.395, 1.0 / 0.615});
  }
  Lock.TapRects = Lock.DialRects;
  Lock.TurnSounds = {{"sfx_puzzle_switch_11", 0.1, 1.0}};
  Lock.Combination = {6, 1, 3, 9, 2, 5};
  Lock.StartValues = {8, 6, 1, 3, 9, 2};
  Lock.KeyPrefix = "s21_dial";
  Lock.MainKey = "2_OfficeDoor";
  Lock.ReturnTime = 2.2;
  Lock.CompleteSound = {"sfx_puzzle_unlock_03", 0.375, 1.0};
  Lock.CompleteSoundDelay = 0.15;
  return Lock;
}

}  // namespace

const DialLockSettings& Scene21::Settings() {
  static const DialLockSettings Lock = MakeSettings();
  return Lock;
}

Scene21::Scene21() : DialLockPuzzleScene(Settings()) {
  SceneNum = 21;
  BackSceneNum = 63;
  HighARMaxOffsetBiasY = 0.95;
  HighARMaxGlobalShiftX = 0.01;
}

void Scene21::Ready() {
  DialLockPuzzleScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.1, 0.02, 0.6);
  if (IsMainKeyOpen()) {
    bPuzzleIsComplete = true;
    GoBackSceneAfterDelay(Lock.ReturnTime);
  }
  LoadDials();
  // An open door already returns; a second return would only be refused.
  if (!bPuzzleIsComplete && CheckIfComplete()) OpenLock(false);
}

void Scene21::ExecuteOnLeaveScene() {
  DialLockPuzzleScene::ExecuteOnLeaveScene();
  SaveDials();
}
