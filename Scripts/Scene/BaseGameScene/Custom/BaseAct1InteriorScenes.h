#pragma once

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The indoor places of Act 1: the Act 1 indoor lighting and no sound bed of their own.
class BaseAct1InteriorScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

 protected:
  void Ready() override;
};
