#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "Scripts/Scene/Base2D.h"

// A screen that also holds animation screens (the dust particle screens the animation manager
// makes for it), by name. They are children of the container and are freed with it.
class BaseContainerScene : public Base2D {
 public:
  explicit BaseContainerScene(std::string NodeName = "BaseContainerScene");

  bool IsClass(std::string_view Name) const override;
  std::string GetClass() const override;

  // DeleteBase2D on every animation screen.
  void DeleteAllAnimationScenes();

  std::map<std::string, platform::Ref<Base2D>, std::less<>> Animations;
};
