#pragma once

#include "Scripts/Scene/HomeScreen/BaseHomeScene.h"

// The picture behind the home menu.
class HomeScreenScene : public BaseHomeScene {
 public:
  HomeScreenScene() : BaseHomeScene("HomeScreenScene") { AssetPath = "SceneAssets/HomeScene/"; }
};
