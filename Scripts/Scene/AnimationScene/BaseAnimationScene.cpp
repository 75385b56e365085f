/*
 * Gives an animation screen its layer mode and asset folder and holds it to having an owner. The
 * constructor sets no owner, so SetParentReference has to be called with a live screen before
 * CanSetupAnimationScene can return true.
 */
#include "Scripts/Scene/AnimationScene/BaseAnimationScene.h"

#include "Platform/Core/Log.h"

using platform::Log;

BaseAnimationScene::BaseAnimationScene(const std::string& AnimationName) : Base2D(NodePrefix + AnimationName) {
  SceneMode = 1;
  AssetPath = AnimationAssetFolder;
}

bool BaseAnimationScene::IsClass(std::string_view Name) const {
  return Name == "BaseAnimationScene" || Base2D::IsClass(Name);
}

std::string BaseAnimationScene::GetClass() const { return "BaseAnimationScene"; }

void BaseAnimationScene::SetParentReference(platform::Ref<Base2D> PassedParentRefNode) {
  if (!PassedParentRefNode) Log::Line("ERROR: PassedParentRefNode == null!");
  ParentNodeRef = PassedParentRefNode;
}

bool BaseAnimationScene::CanSetupAnimationScene() const {
  if (ParentNodeRef) return true;
  Log::Line("ERROR: ParentNodeRef == null!");
  return false;
}
