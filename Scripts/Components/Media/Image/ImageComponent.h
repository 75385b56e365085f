#pragma once

#include <string>

#include "Scripts/Components/Media/Image/ImageBaseComponent.h"

// A plain picture. An empty image has no texture until SetImageTexture gives it one.
class ImageComponent : public ImageBaseComponent {
 public:
  static constexpr const char* NodePrefix = "ImageNode_";
  static constexpr const char* InnerPrefix = "Image_";

  ImageComponent(const std::string& ImagePath, const std::string& ImageID, bool bIsEmptyImage = false);

  void SetComponentName(const std::string& Name) override;
  // The image scale stays, so a texture of another pixel size draws at another size until the
  // next placement. An unloadable path logs one line and leaves the image without a texture.
  void SetImageTexture(const std::string& ImagePath);
  // The same without the failure line.
  void UpdateImageTexture(const std::string& ImagePath);
};
