#pragma once

#include <string>

#include "Platform/Display/Nodes/ColorRect.h"
#include "Scripts/Components/Interface/Rect/RectComponent.h"

// A rectangle that clips the components put into it (AddChildComponent).
class RectContainerComponent : public RectComponent {
 public:
  static constexpr const char* NodePrefix = "ContainerNode_";
  static constexpr const char* InnerPrefix = "Container_";

  RectContainerComponent(platform::Ref<Base2D> Screen, const std::string& ID);

  void SetComponentName(const std::string& Name) override;
};
