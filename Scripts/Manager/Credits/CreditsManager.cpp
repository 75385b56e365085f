#include "Scripts/Manager/Credits/CreditsManager.h"

#include "Platform/Core/Log.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Scene/CreditsScene/CreditsScene.h"

void CreditsManager::EnterTree() {
  BaseLevel* Level = BaseLevel::Of(*this);
  RootSceneRef = Level ? Level->RootSceneNode : nullptr;
  LoadCompanyScene();
}

// The name is the logo manager's: both one-screen managers place their screen the same way.
void CreditsManager::LoadCompanyScene() {
  if (!RootSceneRef) {
    platform::Log::Line("ERROR: RootSceneRef is null in CreditsManager");
    return;
  }
  CreditsSceneNode = RootSceneRef->AddChild(std::make_unique<CreditsScene>());
}
