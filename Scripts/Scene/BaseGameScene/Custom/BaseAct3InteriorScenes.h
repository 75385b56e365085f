#pragma once

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The indoor places of Act 3: the Act 3 indoor lighting and no sound bed of their own.
class BaseAct3InteriorScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

 protected:
  void Ready() override;
};
