/*
 * Gives the gift shop its own light after the base set-up.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2GiftShopScenes.h"

void BaseAct2GiftShopScenes::Ready() {
  BaseGameScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.085, 0.015);
}
