/*
 * Adds the Act 3 indoor lighting to the base set-up.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

void BaseAct3InteriorScenes::Ready() {
  BaseGameScene::Ready();
  SetWorldEnvironmentForAct3Interior();
}
