#pragma once

#include "Scripts/Scene/Scenes/DialLockPuzzleScene.h"

// The tool shed's lock of five dials, 0 to 7 each. Once open, the scene leads out to the shed's
// front instead of back to where it was entered, and the door creaks open as the scene is left.
class Scene136 : public DialLockPuzzleScene {
 public:
  static const DialLockSettings& Settings();

  Scene136();

  // The hint's solve: the dials show the combination at once and the lock opens.
  void SolvePuzzle() override;
  void ExecuteOnLeaveScene() override;

 protected:
  void Ready() override;
};
