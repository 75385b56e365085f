#pragma once

#include <string>

#include "Scripts/Components/Interface/Rect/EffectRectComponent.h"

// A filled rectangle that grades the colours beneath it through a lookup-table picture.
class LUTRectComponent : public EffectRectComponent {
 public:
  static constexpr const char* NodePrefix = "LUT_";
  static constexpr const char* InnerPrefix = "LUTImage_";
  static constexpr const char* ShaderPath = "Scripts/Shaders/LUT/lut_rect";
  static constexpr const char* LookupParam = "lut";

  // The lookup picture is read from the asset path into the shader's table; a missing picture
  // leaves the table unset.
  LUTRectComponent(platform::Ref<Base2D> Screen, const std::string& ID, const std::string& LookupImagePath);

  void SetComponentName(const std::string& Name) override;
};
