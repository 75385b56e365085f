#pragma once

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The gift shop of Act 2: its own warmer lighting and no sound bed.
class BaseAct2GiftShopScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

 protected:
  void Ready() override;
};
