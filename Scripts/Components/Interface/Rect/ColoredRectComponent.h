#pragma once

#include <string>
#include <string_view>

#include "Platform/Display/Nodes/ColorRect.h"
#include "Scripts/Components/Interface/Rect/RectComponent.h"

// A rectangle filled with one colour, opaque black at first: screen darkening, flashes, backdrops.
class ColoredRectComponent : public RectComponent {
 public:
  static constexpr const char* NodePrefix = "ColoredRectNode_";
  static constexpr const char* InnerPrefix = "ColoredRect_";

  ColoredRectComponent(platform::Ref<Base2D> Screen, const std::string& ID);

  void SetComponentName(const std::string& Name) override;
  void SetColorOfRect(const platform::Color& Colour);
  // Gives the rectangle a shader material on first use and sets its program to the asset path.
  void SetShader(std::string_view ShaderPath);

  platform::ColorRect* GetColorRect() const;
};
