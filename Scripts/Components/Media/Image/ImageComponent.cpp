/*
 * Draws a picture loaded from a path and lets the path be changed later. A file that is not there
 * leaves the image node without a texture, and the constructor and SetImageTexture log that while
 * UpdateImageTexture stays silent.
 */
#include "Scripts/Components/Media/Image/ImageComponent.h"

#include <memory>

#include "Platform/Core/Log.h"

ImageComponent::ImageComponent(const std::string& ImagePath, const std::string& ImageID, bool bIsEmptyImage)
    : ImageBaseComponent(NodePrefix + ImageID) {
  AttachBaseImage(std::make_unique<platform::ImageNode>(InnerPrefix + ImageID));
  SetComponentName(ImageID);
  // An empty image starts without a texture and without an error; either texture setter can fill
  // it later.
  if (bIsEmptyImage) return;
  BaseImage->SetTexture(LoadTextureIfPresent(ImagePath));
  if (!BaseImage->GetTexture()) {
    platform::Log::Line("ERROR: BaseImage.texture == null for " + ImageID + " with path " + ImagePath);
  }
}

void ImageComponent::SetComponentName(const std::string& Name) {
  ImageBaseComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::ImageNode* Image = BaseImage.Get()) Image->SetName(InnerPrefix + Name);
}

// The fitting scale is not recomputed, so a texture twice as wide draws twice as wide until the
// next layout. A missing file clears the old picture.
void ImageComponent::SetImageTexture(const std::string& ImagePath) {
  platform::ImageNode* Image = RequireBaseImage("SetImageTexture");
  if (Image == nullptr) return;
  Image->SetTexture(LoadTextureIfPresent(ImagePath));
  if (!Image->GetTexture()) platform::Log::Line("ERROR:  BaseImage.texture == null for " + ImagePath);
}

void ImageComponent::UpdateImageTexture(const std::string& ImagePath) {
  if (platform::ImageNode* Image = RequireBaseImage("UpdateImageTexture")) {
    Image->SetTexture(LoadTextureIfPresent(ImagePath));
  }
}
