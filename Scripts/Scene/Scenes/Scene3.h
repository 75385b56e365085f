#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

// The upstairs landing between the bedroom, the bathroom and the stairs.
class Scene3 : public BaseAct0InteriorScenes {
 public:
  Scene3();

 protected:
  void Ready() override;
};
