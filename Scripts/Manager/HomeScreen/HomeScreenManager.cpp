/*
 * Takes the interface node and the viewport from the home-screen level, then adds the backdrop to
 * the viewport and the menu to the interface node. Each load checks its own parent and logs its
 * absence, so one can fail without stopping the other.
 */
#include "Scripts/Manager/HomeScreen/HomeScreenManager.h"

#include "Platform/Core/Log.h"
#include "Scripts/Level/HomeScreenLevel.h"
#include "Scripts/Scene/HomeScreen/HomeScreenScene.h"
#include "Scripts/Scene/HomeScreen/HomeScreenUI.h"

void HomeScreenManager::EnterTree() {
  // A level of another type makes the cast null, and both references are then cleared.
  auto* Level = dynamic_cast<HomeScreenLevel*>(BaseLevel::Of(*this));
  UIHomeNodeRef = Level ? Level->UIHomeNode : nullptr;
  RootSceneRef = Level ? Level->RootSceneNode : nullptr;
  LoadHomeScreenScene();
  LoadHomeScreenUI();
}

void HomeScreenManager::LoadHomeScreenScene() {
  if (!RootSceneRef) {
    platform::Log::Line("ERROR: RootSceneRef is null in HomeScreenManager");
    return;
  }
  HomeScreenSceneNode = RootSceneRef->AddChild(std::make_unique<HomeScreenScene>());
}

void HomeScreenManager::LoadHomeScreenUI() {
  if (!UIHomeNodeRef) {
    platform::Log::Line("ERROR: UIHomeNodeRef is null in HomeScreenManager");
    return;
  }
  HomeScreenUINode = UIHomeNodeRef->AddChild(std::make_unique<HomeScreenUI>());
}
