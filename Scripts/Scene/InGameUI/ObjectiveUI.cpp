#include "Scripts/Scene/InGameUI/ObjectiveUI.h"

ObjectiveUI::ObjectiveUI() : BaseInGameUIPopupScene("ObjectiveUI") {
  AssetPath = "InGame/";
  BlackRectTargetAlpha = 0.4;
  FadeTime = 0.3;
}

void ObjectiveUI::Ready() {
  BaseInGameUIPopupScene::Ready();
  SetZIndex(DrawOrder);
}
