#pragma once

#include <string>
#include <string_view>

#include "Scripts/Components/Interface/Rect/EffectRectComponent.h"

// A filled rectangle that blends with what lies beneath it by an overlay or divide formula. Its
// material is its own and has no program until a mode is chosen.
class BlendRectComponent : public EffectRectComponent {
 public:
  static constexpr const char* NodePrefix = "Blend_";
  static constexpr const char* InnerPrefix = "BlendImage_";
  static constexpr const char* OverlayShaderPath = "Scripts/Shaders/BlendModes/overlay_blendmode";
  static constexpr const char* DivideShaderPath = "Scripts/Shaders/BlendModes/divide_blendmode";

  BlendRectComponent(platform::Ref<Base2D> Screen, const std::string& ID);

  void SetComponentName(const std::string& Name) override;
  // "overlay" or "divide" choose the program; any other mode changes nothing. Replaces the canvas
  // blend of other components, so the flag has no meaning here.
  void SetBlendMode(std::string_view Mode, bool bSetChildToUseParentMaterial = true) override;
  void SetBlendStrength(double Strength);
};
