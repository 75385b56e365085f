#pragma once

#include <string>

#include "Scripts/Components/Media/Image/ImageBaseComponent.h"

// A clipping mask: only its children are drawn, and only where the mask texture is opaque.
class MaskComponent : public ImageBaseComponent {
 public:
  static constexpr const char* NodePrefix = "MaskNode_";
  static constexpr const char* InnerPrefix = "Mask_";

  // A missing mask texture is not reported here.
  MaskComponent(const std::string& ImagMaskPath, const std::string& ImagMaskID, bool bIsEmptyImage = false);

  void SetComponentName(const std::string& Name) override;
  void SetImageTexture(const std::string& ImageMaskPath);
  void AddChildComponent(platform::Ref<BaseComponent> Component) override;
  // With the flag the child is placed in window coordinates from then on and re-placed at once,
  // so that it divides out the mask's scale.
  void AddChildComponent(platform::Ref<BaseComponent> Component, bool bShouldSetTransformToGlobal);
};
