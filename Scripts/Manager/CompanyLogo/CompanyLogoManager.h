#pragma once

#include "Platform/Core/Viewport.h"
#include "Scripts/Manager/BaseManager.h"

class CompanyScene;

// Places the company-logo screen in the level's viewport when it enters the tree.
class CompanyLogoManager : public BaseManager {
 public:
  CompanyLogoManager() : BaseManager("CompanyLogoManager") {}

  void LoadCompanyScene();

  platform::Ref<platform::Viewport> RootSceneRef;
  platform::Ref<CompanyScene> CompanySceneNode;

 protected:
  void EnterTree() override;
};
