#pragma once

#include "Scripts/Scene/Scenes/DialLockPuzzleScene.h"

// The string box's lock of four number wheels in the archival room. Any of the codes that the
// finished photo map points to opens the box, and the scene returns by itself. The digits stay
// between visits. Its hint window has no solve step, so nothing solves the lock but the wheels.
class Scene56 : public DialLockPuzzleScene {
 public:
  static const DialLockSettings& Settings();

  Scene56();

  // Nothing solves this lock.
  void SolvePuzzle() override;
  void ExecuteOnLeaveScene() override;

 protected:
  void Ready() override;
};
