#pragma once

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Viewport.h"

class DeviceManager;
class InventoryManager;
class ScreenManager;

// The root node ("RootNode") of every level. On entering the tree it builds the skeleton every
// screen relies on (ManagerNode, RootSceneContainer with its viewport RootSceneNode) and, unless
// a derived level takes over, the common managers. Screens, components and managers reach the
// managers through these members; a member the level does not fill stays null.
class BaseLevel : public platform::Node2D {
 public:
  BaseLevel();

  // The level of the tree a node lives in, or null outside a level.
  static BaseLevel* Of(const platform::Node& node);

  platform::Ref<platform::Node> ManagerNode;
  platform::Ref<platform::ViewportContainer> RootSceneContainer;
  platform::Ref<platform::Viewport> RootSceneNode;

  platform::Ref<DeviceManager> DeviceManagerNode;
  platform::Ref<InventoryManager> InventoryManagerNode;
  platform::Ref<ScreenManager> ScreenManagerNode;

  bool bShouldParentClassLoadManagers = true;

  virtual void SetupAllManagers();

 protected:
  void EnterTree() override;

  // Attaches a manager under ManagerNode (its start runs at once) and answers it.
  template <class T>
  T* AttachManager(std::unique_ptr<T> manager) {
    return ManagerNode->AddChild(std::move(manager));
  }
  // The full-screen flag: the configuration's "Fullscreen" when set, otherwise true.
  bool GetFullscreenFromConfig() const;

 private:
  void BuildSkeleton();
};
