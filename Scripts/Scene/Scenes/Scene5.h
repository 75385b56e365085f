#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

// The top of the stairs down to the living room.
class Scene5 : public BaseAct0InteriorScenes {
 public:
  Scene5();

 protected:
  void Ready() override;
};
