#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The path from the car park, forking to the station's entrance and on to the truck.
class Scene16 : public BaseAct1ExteriorScenes {
 public:
  Scene16();

 protected:
  void Ready() override;
};
