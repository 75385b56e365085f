#pragma once

#include "Scripts/Scene/BaseContainerScene.h"

// The base of the home screen's backdrop: flat scene mode, assets below "Assets/".
class BaseHomeScene : public BaseContainerScene {
 public:
  explicit BaseHomeScene(std::string NodeName) : BaseContainerScene(std::move(NodeName)) {
    SceneMode = 1;
    RootAssetPath = "Assets/";
  }
};
