#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// Numbers carved into the wood near the pump: the third clue to the toolbox lock.
class Scene114 : public BaseAct3ExteriorScenes {
 public:
  Scene114();

 protected:
  void Ready() override;
};
