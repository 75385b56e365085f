#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Platform/Display/Nodes/ColorRect.h"
#include "Scripts/Components/Interface/Rect/EffectRectComponent.h"

// A separable two-pass blur of what lies beneath the rectangle: the vertical pass (the inner
// control) blurs along y, the horizontal pass drawn above it blurs that result along x. The pass
// materials are shared by every blur rectangle, so the strength set last applies to all of them.
class BlurRectComponent : public EffectRectComponent {
 public:
  static constexpr const char* NodePrefix = "BlurRectNode_";
  static constexpr const char* VerticalPrefix = "BlurVFilter_";
  static constexpr const char* HorizontalPrefix = "BlurHFilter_";
  static constexpr const char* VerticalShaderPath = "Scripts/Shaders/Blur/shader30_filter_V";
  static constexpr const char* HorizontalShaderPath = "Scripts/Shaders/Blur/shader30_filter_H";
  // The strength given is the pass parameter at this virtual screen width.
  static constexpr double ReferenceWidth = 1280.0;

  BlurRectComponent(platform::Ref<Base2D> Screen, const std::string& ID, double Strength);

  void SetComponentName(const std::string& Name) override;
  // "v" and "h" = BlurParam x the virtual screen's pixel width / ReferenceWidth.
  void SetBlurParameters();
  // Places the vertical pass as any rectangle, lays the horizontal pass over it, then sets the
  // pass parameters for the current virtual screen.
  void SetDimensionOfRect(const Vector4QVL& Box, bool bShouldUpdatePosition = true, bool bShouldUpdateScale = true,
                          bool bMoveTethered = true) override;

  double BlurParam;
  platform::Ref<platform::ColorRect> HorizontalFilter;

 protected:
  void EnterTree() override;
};
