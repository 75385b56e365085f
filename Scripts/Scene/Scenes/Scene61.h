#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The hallway of the visitor centre: the furnace, the rabbit display case, the office door and
// the way on to the gift shop.
class Scene61 : public BaseAct2InteriorScenes {
 public:
  Scene61();

 protected:
  void Ready() override;
};
