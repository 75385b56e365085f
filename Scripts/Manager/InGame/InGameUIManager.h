#pragma once

#include "Platform/Core/CanvasItem.h"
#include "Platform/Core/Object.h"
#include "Scripts/Manager/BaseManager.h"

class CinematicUI;
class InventoryManager;

// Builds the in-game interface screens under the level's UINode when the in-game level starts
// and holds a reference to each, so that scenes and screens reach one another through it.
class InGameUIManager : public BaseManager {
 public:
  InGameUIManager();

  void AttachAllUINodes();

  platform::Ref<platform::Node2D> UINodeRef;
  platform::Ref<CinematicUI> CinematicUINode;
  double BlackRectFadeInTime = 1.0;
  double BlackRectTimeUntilFadeStarts = 0.5;
  platform::Ref<InventoryManager> InventoryManagerRef;

 protected:
  void Ready() override;
};
