/*
 * Sets the asset root and scene mode for in-game UI screens.
 */
#include "Scripts/Scene/InGameUI/BaseInGameUIScene.h"

#include <utility>

BaseInGameUIScene::BaseInGameUIScene(std::string NodeName) : BaseInGameScene(std::move(NodeName)) {
  RootAssetPath = "Assets/UI/";
  SceneMode = 1;
}
