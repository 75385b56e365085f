#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// A fork on the side trail: the pump to the left, the washroom to the right. The hose shows on the
// distant pump until it has been freed.
class Scene111 : public BaseAct3ExteriorScenes {
 public:
  Scene111();

 protected:
  void Ready() override;
};
