/*
 * Presents a swaying picture whose image node belongs to a child SkeletonScene. The constructor
 * creates that child, Ready borrows its flat picture's node as BaseImage and loads the texture,
 * and StartAnimation lets the sway run. Texture changes after Ready therefore land on the picture
 * that the child moves.
 */
#include "Scripts/Components/Media/Skeleton/SkeletonComponent.h"

#include "Platform/Core/Log.h"
#include "Scripts/Components/Media/Image/ImageComponent.h"

using platform::Log;

SkeletonComponent::SkeletonComponent(const std::string& PassedImagePath, const std::string& SkeletonID,
                                     const std::string& WhichSkeleton, bool bPassedIsEmptyImage,
                                     bool bPassedShouldUseSkeleton)
    : ImageBaseComponent(NodePrefix + SkeletonID), ImagePath(PassedImagePath), bIsEmptyImage(bPassedIsEmptyImage) {
  if (bPassedShouldUseSkeleton) {
    Log::Line("WARNING: bone animation is not available, " + SkeletonID + " sways " + WhichSkeleton +
              " as a flat picture");
  }
  SkeletonNode = MakeChild<SkeletonScene>(SkeletonID, WhichSkeleton);
  SetComponentName(SkeletonID);
}

void SkeletonComponent::SetComponentName(const std::string& Name) {
  ImageBaseComponent::SetComponentName(Name);
  SetName(NodePrefix + Name);
}

void SkeletonComponent::Ready() {
  ImageBaseComponent::Ready();
  const SkeletonScene* Sway = SkeletonNode.Get();
  // Either link may be missing, the child screen or its picture. In both cases BaseImage is left
  // alone and no texture is loaded.
  ImageComponent* Flat = Sway ? Sway->SkeletonTreeInstance.Get() : nullptr;
  if (Flat == nullptr) {
    Log::Line("ERROR: SkeletonTreeInstance == null for " + ComponentID);
    return;
  }
  // The node is shared, not copied, and must be taken over before UpdateImageTexture, which draws
  // on BaseImage.
  BaseImage = Flat->BaseImage;
  if (!bIsEmptyImage) UpdateImageTexture(ImagePath);
}

void SkeletonComponent::SetImageTexture(const std::string& PassedImagePath) { UpdateImageTexture(PassedImagePath); }

// Does not write ImagePath, so a path passed here is not remembered by the component.
void SkeletonComponent::UpdateImageTexture(const std::string& PassedImagePath) {
  if (platform::ImageNode* Image = RequireBaseImage("UpdateImageTexture")) {
    Image->SetTexture(LoadTextureIfPresent(PassedImagePath));
  }
}

void SkeletonComponent::StartAnimation() {
  SkeletonScene* Sway = SkeletonNode.Get();
  if (Sway == nullptr) {
    Log::Line("ERROR: SkeletonNode == null in StartAnimation for " + GetName());
    return;
  }
  // Only raises a flag on the child screen; calling it again changes nothing.
  Sway->bShouldProcess = true;
}

void SkeletonComponent::ClearComponent() {
  if (SkeletonScene* Sway = SkeletonNode.Get()) Sway->DeleteBase2D();
}
