/*
 * Builds an image component around a platform alpha mask node and puts other components under that
 * node. The constructor attaches the node first, because naming it and giving it a texture both go
 * through BaseImage. The later calls fetch the node again and do nothing more when it is gone.
 */
#include "Scripts/Components/Media/Image/MaskComponent.h"

#include <memory>

#include "Platform/Core/Log.h"

MaskComponent::MaskComponent(const std::string& ImagMaskPath, const std::string& ImagMaskID, bool bIsEmptyImage)
    : ImageBaseComponent(NodePrefix + ImagMaskID) {
  AttachBaseImage(std::make_unique<platform::AlphaMask>(InnerPrefix + ImagMaskID));
  SetComponentName(ImagMaskID);
  if (!bIsEmptyImage) BaseImage->SetTexture(LoadTextureIfPresent(ImagMaskPath));
}

void MaskComponent::SetComponentName(const std::string& Name) {
  ImageBaseComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
  if (platform::ImageNode* Image = BaseImage.Get()) Image->SetName(InnerPrefix + Name);
}

void MaskComponent::SetImageTexture(const std::string& ImageMaskPath) {
  platform::ImageNode* Image = RequireBaseImage("SetImageTexture");
  if (Image == nullptr) return;
  Image->SetTexture(LoadTextureIfPresent(ImageMaskPath));
  if (!Image->GetTexture()) platform::Log::Line("ERROR:  BaseImage.texture == null for " + ImageMaskPath);
}

void MaskComponent::AddChildComponent(platform::Ref<BaseComponent> Component) {
  AddChildComponent(std::move(Component), true);
}

void MaskComponent::AddChildComponent(platform::Ref<BaseComponent> Component, bool bShouldSetTransformToGlobal) {
  platform::ImageNode* Image = RequireBaseImage("AddChildComponent");
  if (Image == nullptr) return;
  // Component is passed on without a move because the lines below still use it. A failed
  // reparenting ends the call, so the child's transform flag stays as it was.
  if (!ReparentComponentUnder(*Image, Component, "AddChildComponent")) return;
  if (!bShouldSetTransformToGlobal) return;
  // Set before the resize, so that this very placement already uses window coordinates.
  Component->bIsGlobalTransform = true;
  Component->ResizeComponent();
}
