#pragma once

#include <string>
#include <string_view>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/Base2D.h"

// The base of animation screens that belong to another object: the dust particles of a location
// and the sway of a picture. Its components lie directly under it (layer mode 1) and its pictures
// come from the shared animation asset folder.
class BaseAnimationScene : public Base2D {
 public:
  static constexpr const char* NodePrefix = "AnimationScene_";
  static constexpr const char* AnimationAssetFolder = "Assets/SceneAssets/GeneralScene/AnimationAssets/";

  explicit BaseAnimationScene(const std::string& AnimationName);

  bool IsClass(std::string_view Name) const override;
  std::string GetClass() const override;

  // Stores the owning screen; a null one is stored too, with an error line.
  void SetParentReference(platform::Ref<Base2D> PassedParentRefNode);
  // False, with an error line, while there is no owner.
  virtual bool CanSetupAnimationScene() const;
};
