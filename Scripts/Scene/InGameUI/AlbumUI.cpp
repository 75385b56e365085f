#include "Scripts/Scene/InGameUI/AlbumUI.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Media/Image/SpriteComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Scene/InGameUI/CameraUI.h"
#include "Scripts/Scene/InGameUI/IconUI.h"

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

bool AlbumUI::FadeOutWindow() {
  if (!BaseInGameUIPopupScene::FadeOutWindow()) return false;
  InGameUIManager* Interface = RequireInGameUIManager("FadeOutWindow");
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons == nullptr) {
    platform::Log::Line("ERROR: IconUINode == null; the album icon does not close (AlbumUI)");
    return true;
  }
  Icons->PlayAlbumIconAnim(false, true);
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, FadeTime, [IconsRef = platform::Ref<IconUI>(Icons)] {
      IconUI* Bar = IconsRef.Get();
      if (Bar == nullptr) return;
      for (SpriteComponent* Sheet : {Bar->AlbumImage.Get(), Bar->AlbumImage2.Get()}) {
        if (Sheet != nullptr) Sheet->SetZIndex(0);
      }
    });
  }
  return true;
}

void AlbumUI::UpdateAlbumOnScreenshot(int NewNumberOfScreenshots) {
  CurrentPage = std::clamp((NewNumberOfScreenshots - 1) / PhotosPerPage, 0, NumberOfPages - 1);
  NumberOfScreenshots = NewNumberOfScreenshots;
  if (InGameUIManager* Interface = RequireInGameUIManager("UpdateAlbumOnScreenshot")) {
    if (CameraUI* Camera = Interface->CameraUINode.Get()) Camera->NumberOfScreenshots = NewNumberOfScreenshots;
  }
}
