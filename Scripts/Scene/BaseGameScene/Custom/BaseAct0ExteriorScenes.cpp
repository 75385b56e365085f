/*
 * Adds the outdoor lighting and bird ambience after the base scene's setup.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0ExteriorScenes.h"

void BaseAct0ExteriorScenes::Ready() {
  BaseGameScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.065, 0.03);
  PlayAmbientSound("ambience_birds_02", 0.2);
}
