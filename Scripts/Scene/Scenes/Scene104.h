#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// Numbers carved into the wood of the picnic table: the first clue to the toolbox lock.
class Scene104 : public BaseAct3ExteriorScenes {
 public:
  Scene104();

 protected:
  void Ready() override;
};
