#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The shed's window with numbers on it: the fourth clue to the toolbox lock. On normal difficulty
// a marker fades in over the window.
class Scene134 : public BaseAct3ExteriorScenes {
 public:
  Scene134();

 protected:
  void Ready() override;
};
