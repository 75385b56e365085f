/*
 * Adds the Act 2 indoor lighting to the base set-up.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

void BaseAct2InteriorScenes::Ready() {
  BaseGameScene::Ready();
  SetWorldEnvironmentForAct2Interior();
}
