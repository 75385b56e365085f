#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The path to the washroom: its padlock and water hatch seen from afar, a tree swaying at the right.
class Scene115 : public BaseAct3ExteriorScenes {
 public:
  Scene115();

 protected:
  void Ready() override;
};
