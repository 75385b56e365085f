#include "Scripts/Scene/InGameUI/ObjectiveUI.h"

#include "Platform/Core/Log.h"
#include "Platform/Core/SceneTree.h"
#include "Scripts/Components/Interface/Rect/ButtonRectTextureComponent.h"
#include "Scripts/Manager/InGame/InGameUIManager.h"
#include "Scripts/Scene/InGameUI/IconUI.h"

ObjectiveUI::ObjectiveUI() : BaseInGameUIPopupScene("ObjectiveUI") {
  AssetPath = "InGame/";
  BlackRectTargetAlpha = 0.4;
  FadeTime = 0.3;
}

void ObjectiveUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  SetZIndex(DrawOrder);
}

bool ObjectiveUI::FadeOutWindow() {
  if (!BaseInGameUIPopupScene::FadeOutWindow()) return false;
  InGameUIManager* Interface = RequireInGameUIManager("FadeOutWindow");
  IconUI* Icons = Interface != nullptr ? Interface->IconUINode.Get() : nullptr;
  if (Icons == nullptr) {
    platform::Log::Line("ERROR: IconUINode == null; the objective icon keeps its draw order (ObjectiveUI)");
    return true;
  }
  if (platform::SceneTree* Tree = GetTree()) {
    Tree->Delay(this, FadeTime, [IconsRef = platform::Ref<IconUI>(Icons)] {
      IconUI* Bar = IconsRef.Get();
      if (Bar != nullptr && Bar->ObjectiveButton) Bar->ObjectiveButton->SetZIndex(0);
    });
  }
  return true;
}
