/*
 * Applies the Act 0 world environment after the base scene's setup.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

void BaseAct0InteriorScenes::Ready() {
  BaseGameScene::Ready();
  SetWorldEnvironmentForAct0();
}
