#pragma once

#include "Platform/Core/Viewport.h"
#include "Scripts/Manager/BaseManager.h"

class CreditsScene;

// Places the credits screen in the level's viewport when it enters the tree.
class CreditsManager : public BaseManager {
 public:
  CreditsManager() : BaseManager("CreditsManager") {}

  void LoadCompanyScene();

  platform::Ref<platform::Viewport> RootSceneRef;
  platform::Ref<CreditsScene> CreditsSceneNode;

 protected:
  void EnterTree() override;
};
