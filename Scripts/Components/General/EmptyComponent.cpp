/*
 * Keeps the node's name in step with the component's ID and moves other components under this
 * node.
 */
#include "Scripts/Components/General/EmptyComponent.h"

EmptyComponent::EmptyComponent(const std::string& ID) : BaseComponent(NodePrefix + ID) { SetComponentName(ID); }

void EmptyComponent::SetComponentName(const std::string& Name) {
  BaseComponent::SetComponentName(Name);
  // Renaming changes the node name too, so lookups by the old name stop matching.
  SetName(NodePrefix + Name);
}

void EmptyComponent::AddChildComponent(platform::Ref<BaseComponent> Component) {
  ReparentComponentUnder(*this, std::move(Component), "AddChildComponent");
}
