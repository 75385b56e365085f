#include "Scripts/Manager/InGame/InGameUIManager.h"

#include "Platform/Core/Log.h"
#include "Scripts/Level/BaseLevel.h"
#include "Scripts/Scene/InGameUI/CinematicUI.h"

InGameUIManager::InGameUIManager() : BaseManager("InGameUIManager") {}

void InGameUIManager::Ready() {
  const BaseLevel* Level = BaseLevel::Of(*this);
  if (Level == nullptr) {
    platform::Log::Line("ERROR: RootNode is null for InGameUIManager");
    return;
  }
  UINodeRef = Level->UINode;
  InventoryManagerRef = Level->InventoryManagerNode;
  AttachAllUINodes();
}

void InGameUIManager::AttachAllUINodes() {
  platform::Node2D* Interface = UINodeRef.Get();
  if (Interface == nullptr) {
    platform::Log::Line("ERROR: UINodeRef == null in InGameUIManager; no interface is built");
    return;
  }
  CinematicUINode = Interface->AddChild(std::make_unique<CinematicUI>());
}
