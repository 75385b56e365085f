#pragma once

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The indoor places of Act 2: the Act 2 indoor lighting and no sound bed of their own.
class BaseAct2InteriorScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

 protected:
  void Ready() override;
};
