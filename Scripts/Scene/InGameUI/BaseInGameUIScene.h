#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/BaseInGameScene.h"

// The base of the screens the in-game UI manager places under the level's interface node: their
// pictures lie under "Assets/UI/" and their components hang directly under the screen, drawn in
// the order of creation.
class BaseInGameUIScene : public BaseInGameScene {
 public:
  explicit BaseInGameUIScene(std::string NodeName = "BaseInGameUIScene");
};
