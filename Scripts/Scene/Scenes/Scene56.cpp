#include "Scripts/Scene/Scenes/Scene56.h"

#include "Scripts/Scene/Scenes/Act1Tunnel.h"

namespace {

// Left, right, top and bottom of each wheel in fractions of the virtual screen, wheel 1 first.
constexpr double WheelBoxes[4][4] = {
    {0.18875, 0.30729, 0.36326, 0.72685},
    {0.32023, 0.4388, 0.36326, 0.72685},
    {0.53762, 0.66198, 0.36326, 0.72685},
    {0.76022, 0.89844, 0.36326, 0.72685},
};

DialLockSettings MakeSettings() {
  DialLockSettings Lock;
  Lock.NumValues = 10;
  Lock.FramesPerStep = 6;
  Lock.SheetColumns = 9;
  Lock.SheetRows = 7;
  Lock.SheetFrames = 61;
  Lock.SheetPrefix = "scene56_dial";
  Lock.AnimTime = 0.155;
  for (const auto& Box : WheelBoxes) Lock.DialRects.push_back({Box[0], 1.0 / Box[1], Box[2], 1.0 / Box[3]});
  Lock.TapRects = Lock.DialRects;
  Lock.FirstTapNumber = 1;
  Lock.TurnSounds = {{"sfx_puzzle_switch_14", 0.14, 1.0}};
  Lock.TurnSoundDelay = 0.075;
  // One code for each photo of the finished map; any of them opens the box.
  Lock.Combination = {1, 4, 0, 7};
  Lock.OtherCombinations = {{2, 3, 0, 8}, {0, 9, 1, 1}, {1, 6, 0, 9}, {3, 0, 0, 6}, {2, 1, 1, 0}};
  Lock.StartValues = {8, 6, 1, 3};
  Lock.KeyPrefix = "s56_dial";
  Lock.MainKey = "1_StringBox";
  Lock.ReturnTime = 2.5;
  Lock.CompleteSound = {"sfx_latch_unlock_02", 0.325, 1.0};
  Lock.CompleteSoundDelay = 0.25;
  return Lock;
}

}  // namespace

const DialLockSettings& Scene56::Settings() {
  static const DialLockSettings Lock = MakeSettings();
  return Lock;
}

Scene56::Scene56() : DialLockPuzzleScene(Settings()) {
  SceneNum = 56;
  BackSceneNum = 47;
}

void Scene56::Ready() {
  DialLockPuzzleScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.15, 0.025);
  act1tunnel::PlayArchiveAmbience(*this);
  LoadDials();
  // An open box shows its digits and returns; the key is written again on the way.
  if (IsMainKeyOpen()) OpenLock(false);
}

void Scene56::SolvePuzzle() {}

void Scene56::ExecuteOnLeaveScene() {
  DialLockPuzzleScene::ExecuteOnLeaveScene();
  SaveDials();
}
