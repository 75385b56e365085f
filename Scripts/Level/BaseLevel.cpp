/*
 * Builds the node skeleton and the common managers that the levels share. EnterTree makes the
 * skeleton first, because AttachManager adds to ManagerNode, and then calls the virtual
 * SetupAllManagers, so a derived override runs in its place. The configuration getters read
 * through InventoryManagerNode and fall back to defaults while it is null.
 */
#include "Scripts/Level/BaseLevel.h"

#include "Platform/Core/SceneTree.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Manager/AnimationManager.h"
#include "Scripts/Manager/ComponentManager.h"
#include "Scripts/Manager/DeviceManager.h"
#include "Scripts/Manager/EffectManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/ScreenManager.h"

BaseLevel::BaseLevel() : Node2D(platform::SceneTree::LevelNodeName) {}

// Lets a node reach its level's managers; also null when the tree's level is not a BaseLevel.
BaseLevel* BaseLevel::Of(const platform::Node& node) {
  platform::SceneTree* tree = node.GetTree();
  return tree ? dynamic_cast<BaseLevel*>(tree->GetLevel()) : nullptr;
}

void BaseLevel::EnterTree() {
  BuildSkeleton();
  if (bShouldParentClassLoadManagers) SetupAllManagers();
}

void BaseLevel::BuildSkeleton() {
  ManagerNode = MakeChild<platform::Node>("ManagerNode");
  RootSceneContainer = MakeChild<platform::ViewportContainer>("RootSceneContainer");
  RootSceneNode = RootSceneContainer->MakeChild<platform::Viewport>("RootSceneNode");
}

bool BaseLevel::GetFullscreenFromConfig() const {
  if (!InventoryManagerNode) return true;
  const platform::Variant value = InventoryManagerNode->GetValueFromConfig("Fullscreen");
  return value.IsNull() ? true : value.AsBool(true);
}

void BaseLevel::SetupAllManagers() {
  DeviceManagerNode = AttachManager(std::make_unique<DeviceManager>());
  InventoryManagerNode = AttachManager(std::make_unique<InventoryManager>());
  // The inventory manager is attached before this one, since the full-screen flag is read through
  // it.
  ScreenManagerNode = AttachManager(std::make_unique<ScreenManager>(GetFullscreenFromConfig()));
  ScreenManagerNode->SetReferencesToRootSceneNodes();
  AnimationManagerNode = AttachManager(std::make_unique<AnimationManager>());
  ComponentManagerNode = AttachManager(std::make_unique<ComponentManager>());
  EffectManagerNode = AttachManager(std::make_unique<EffectManager>());
  SoundControllerNode = AttachManager(std::make_unique<SoundController>(GetVolumeFromConfig("SoundVolume")));
  // Called last, once the other common managers are attached and their members filled.
  ScreenManagerNode->SetNodeReferences();
}

double BaseLevel::GetVolumeFromConfig(std::string_view Key) const {
  if (!InventoryManagerNode) return DefaultVolume;
  const platform::Variant value = InventoryManagerNode->GetValueFromConfig(Key);
  // A value that is set but is not a number also gives 0.5.
  return value.IsNumber() ? value.AsReal() : DefaultVolume;
}
