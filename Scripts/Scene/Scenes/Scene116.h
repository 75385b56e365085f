#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The washroom building on the left and the tool shed further on at the right.
class Scene116 : public BaseAct3ExteriorScenes {
 public:
  Scene116();

 protected:
  void Ready() override;
};
