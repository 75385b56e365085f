#pragma once

#include <string>

#include "Scripts/Components/General/BaseComponent.h"

// A bare grouping node: a fade or move of it carries every component put under it.
class EmptyComponent : public BaseComponent {
 public:
  static constexpr const char* NodePrefix = "EmptyComponent_";

  explicit EmptyComponent(const std::string& ID);

  void SetComponentName(const std::string& Name) override;
  // The component keeps its position values, which from then on count from this node.
  void AddChildComponent(platform::Ref<BaseComponent> Component) override;
};
