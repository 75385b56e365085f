#pragma once

#include "Scripts/Scene/Scenes/DialLockPuzzleScene.h"

// The office door's code lock of six dials, 0 to 9 each. The right code opens the door and the
// scene returns to the corridor by itself; dials already showing the code on entry open it too.
// Its hint window ends with a close button, so the lock has no skip.
class Scene21 : public DialLockPuzzleScene {
 public:
  static const DialLockSettings& Settings();

  Scene21();

  void ExecuteOnLeaveScene() override;

 protected:
  void Ready() override;
};
