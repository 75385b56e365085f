#include "Scripts/Scene/InGameUI/AlbumUI.h"

#include <algorithm>

#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"

AlbumUI::AlbumUI() : BaseInGameUIPopupScene("AlbumUI") {
  AssetPath = "InGame/";
  BlackRectTargetAlpha = 0.55;
  FadeTime = 0.35;
}

void AlbumUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  SetZIndex(DrawOrder);
  if (const InventoryManager* Store = InventoryManagerRef.Get()) {
    CurrentPage = std::clamp(static_cast<int>(Store->GetValueFromMain("AlbumPosition").AsInt(0)), 0,
                             NumberOfPages - 1);
    NumberOfScreenshots = static_cast<int>(Store->GetValueFromMain("NumberOfScreenshots").AsInt(0));
  }
}

void AlbumUI::UpdateAlbumOnScreenshot(int NewNumberOfScreenshots) {
  CurrentPage = std::clamp((NewNumberOfScreenshots - 1) / PhotosPerPage, 0, NumberOfPages - 1);
  NumberOfScreenshots = NewNumberOfScreenshots;
  if (InGameUIManager* Interface = RequireInGameUIManager("UpdateAlbumOnScreenshot")) {
    if (CameraUI* Camera = Interface->CameraUINode.Get()) Camera->NumberOfScreenshots = NewNumberOfScreenshots;
  }
}
