#pragma once

#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

// The tunnels of Act 1: their dim lighting and the hum of the ventilation. While the power is off
// the player walks by a flickering flashlight, which must not go on flickering over the home
// screen's way out.
class BaseAct1TunnelScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

  // The base hook, then, with "1_PowerOn" "no", the flashlight's flicker ends and its shade fades
  // out.
  void ExecuteGoingHome() override;

 protected:
  void Ready() override;
};
