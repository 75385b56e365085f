#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The washbasin wall with the dispenser beside it.
class Scene122 : public BaseAct3InteriorScenes {
 public:
  Scene122();

 protected:
  void Ready() override;
};
