/*
 * When it enters the tree, this manager takes the viewport of its level and adds the company scene
 * to it; without a level or viewport it logs an error.
 */
#include "Scripts/Manager/CompanyLogo/CompanyLogoManager.h"

#include "Platform/Core/Log.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Scene/CompanyScene/CompanyScene.h"

void CompanyLogoManager::EnterTree() {
  BaseLevel* Level = BaseLevel::Of(*this);
  RootSceneRef = Level ? Level->RootSceneNode : nullptr;
  LoadCompanyScene();
}

void CompanyLogoManager::LoadCompanyScene() {
  if (!RootSceneRef) {
    platform::Log::Line("ERROR: RootSceneRef is null in CompanyLogoManager");
    return;
  }
  CompanySceneNode = RootSceneRef->AddChild(std::make_unique<CompanyScene>());
}
