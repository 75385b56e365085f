/*
 * Adds the Act 1 indoor lighting to the base set-up.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

void BaseAct1InteriorScenes::Ready() {
  BaseGameScene::Ready();
  SetWorldEnvironmentForAct1Interior();
}
