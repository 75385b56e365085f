#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

// The living room, with the couch, the kitchen door and the way to the entrance.
class Scene6 : public BaseAct0InteriorScenes {
 public:
  Scene6();

 protected:
  void Ready() override;
};
