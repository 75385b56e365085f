#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Components/Interface/Rect/RectComponent.h"
#include "Scripts/Scene/Base2D.h"

// The base of the rectangles that change what lies beneath them through a shader program. The
// bare base has no inner control of its own, so it cannot be sized or placed.
class EffectRectComponent : public RectComponent {
 public:
  EffectRectComponent(platform::Ref<Base2D> Screen, const std::string& ID);

 protected:
  EffectRectComponent(std::string NodeName, platform::Ref<Base2D> Screen);
};
