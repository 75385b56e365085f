#pragma once

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The indoor places of Act 0: the Act 0 lighting and no sound bed of their own.
class BaseAct0InteriorScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

 protected:
  void Ready() override;
};
