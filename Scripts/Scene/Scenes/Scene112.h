#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The pump area: the pump with its hose on the left, the carved numbers on the right.
class Scene112 : public BaseAct3ExteriorScenes {
 public:
  Scene112();

 protected:
  void Ready() override;
};
