#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0ExteriorScenes.h"

// In front of the house, on the way to the car.
class Scene13 : public BaseAct0ExteriorScenes {
 public:
  Scene13();

 protected:
  void Ready() override;
};
