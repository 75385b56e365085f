#pragma once

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The grounds of Act 0: their lighting and a quiet bird ambience, which carries on from one
// outdoor place to the next.
class BaseAct0ExteriorScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

 protected:
  void Ready() override;
};
