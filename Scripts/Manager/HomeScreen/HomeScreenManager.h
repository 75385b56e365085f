#pragma once

#include "Platform/Core/Viewport.h"
#include "Scripts/Manager/BaseManager.h"

class HomeScreenScene;
class HomeScreenUI;

// Places the home-screen backdrop in the viewport, then the menu layer above it.
class HomeScreenManager : public BaseManager {
 public:
  HomeScreenManager() : BaseManager("HomeScreenManager") {}

  void LoadHomeScreenScene();
  void LoadHomeScreenUI();

  platform::Ref<platform::Viewport> RootSceneRef;
  platform::Ref<platform::Node2D> UIHomeNodeRef;
  platform::Ref<HomeScreenScene> HomeScreenSceneNode;
  platform::Ref<HomeScreenUI> HomeScreenUINode;

 protected:
  void EnterTree() override;
};
