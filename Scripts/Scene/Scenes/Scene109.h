#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The side trail off the fork: the trail sign on the left, the way on, a tree swaying at the right.
class Scene109 : public BaseAct3ExteriorScenes {
 public:
  Scene109();

 protected:
  void Ready() override;
};
