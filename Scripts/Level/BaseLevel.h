#pragma once

#include <string_view>

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Object.h"
#include "Platform/Core/Viewport.h"

class AnimationManager;
class ComponentManager;
class DeviceManager;
class EffectManager;
class InGameUIManager;
class InventoryManager;
class MusicController;
class SceneManager;
class ScreenManager;
class SoundController;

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
  platform::Ref<AnimationManager> AnimationManagerNode;
  platform::Ref<EffectManager> EffectManagerNode;
  platform::Ref<ComponentManager> ComponentManagerNode;
  platform::Ref<SoundController> SoundControllerNode;
  // Null in the levels without music.
  platform::Ref<MusicController> MusicControllerNode;
  // In game only: the interface node drawn above the viewport and the two in-game managers.
  // A level sets each manager member before attaching the manager, because the scene manager
  // loads the first location, which needs both, while it is being attached.
  platform::Ref<platform::Node2D> UINode;
  platform::Ref<InGameUIManager> InGameUIManagerNode;
  platform::Ref<SceneManager> SceneManagerNode;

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
  // "SoundVolume" or "MusicVolume" from the configuration; the controllers' default when unset.
  static constexpr double DefaultVolume = 0.5;
  double GetVolumeFromConfig(std::string_view Key) const;

 private:
  void BuildSkeleton();
};
