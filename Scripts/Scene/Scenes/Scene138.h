#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The shed's door; its lock is the puzzle of scene 136.
class Scene138 : public BaseAct3ExteriorScenes {
 public:
  Scene138();

 protected:
  void Ready() override;
};
