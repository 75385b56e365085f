#pragma once

#include "Scripts/Scene/BaseGameScene/BaseScrollableStoryElementScene.h"

// The missing-person notice beside the cabinet, taller than the screen and dragged up and down.
class Scene49 : public BaseScrollableStoryElementScene {
 public:
  Scene49();

 protected:
  void Ready() override;
};
