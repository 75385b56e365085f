/*
 * Builds a rectangle whose inner control is a clip control, and keeps the node names of both in
 * step with the component's name.
 */
#include "Scripts/Components/Interface/Rect/RectContainerComponent.h"

#include <memory>

RectContainerComponent::RectContainerComponent(platform::Ref<Base2D> Screen, const std::string& ID)
    : RectComponent(NodePrefix + ID) {
  // Attached before SetComponentName, which reaches the control through InnerControl to rename it.
  AttachInnerControl(std::make_unique<platform::ClipControl>(InnerPrefix + ID));
  SetComponentName(ID);
  SetParentReference(std::move(Screen));
}

void RectContainerComponent::SetComponentName(const std::string& Name) {
  RectComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::Control* Inner = InnerControl.Get()) Inner->SetName(InnerPrefix + Name);
}
