#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The closed toolbox up close, with its dial lock.
class Scene106 : public BaseAct3ExteriorScenes {
 public:
  static constexpr int DialLock = 99;

  Scene106();

 protected:
  void Ready() override;
};
