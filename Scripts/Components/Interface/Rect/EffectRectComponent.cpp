#include "Scripts/Components/Interface/Rect/EffectRectComponent.h"

#include <utility>

EffectRectComponent::EffectRectComponent(platform::Ref<Base2D> Screen, const std::string& ID)
    : EffectRectComponent("EffectRectComponent", std::move(Screen)) {
  ComponentID = ID;
}

// The factory hands the screen over again when it attaches the rectangle; knowing it from the
// start lets a rectangle built by hand lay itself out as well.
EffectRectComponent::EffectRectComponent(std::string NodeName, platform::Ref<Base2D> Screen)
    : RectComponent(std::move(NodeName)) {
  SetParentReference(std::move(Screen));
}
