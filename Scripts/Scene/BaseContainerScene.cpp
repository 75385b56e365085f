/*
 * Answers class-name queries for the container on top of the parent screen's own check, and
 * deletes its animation screens one by one while leaving their map entries in place.
 */
#include "Scripts/Scene/BaseContainerScene.h"

#include <utility>

BaseContainerScene::BaseContainerScene(std::string NodeName) : Base2D(std::move(NodeName)) {}

bool BaseContainerScene::IsClass(std::string_view Name) const {
  return Name == "BaseContainerScene" || Base2D::IsClass(Name);
}

std::string BaseContainerScene::GetClass() const { return "BaseContainerScene"; }

void BaseContainerScene::DeleteAllAnimationScenes() {
  for (const auto& [Name, Animation] : Animations) {
    if (Base2D* Screen = Animation.Get()) Screen->DeleteBase2D();
  }
}
