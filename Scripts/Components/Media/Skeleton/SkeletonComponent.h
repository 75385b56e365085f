#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Components/Media/Image/ImageBaseComponent.h"
#include "Scripts/Scene/AnimationScene/SkeletonScene.h"

// A picture that sways in the wind: trees, branches and grass. It owns its sway screen, which
// turns the flat picture slightly back and forth about the component's pivot; the picture itself
// is fitted to the component's box like any image, at creation and after every window resize.
//
// Bone rigs of the prepared sub-scenes are not built on this platform: a component asked for
// bones says so once and sways the flat picture instead.
class SkeletonComponent : public ImageBaseComponent {
 public:
  static constexpr const char* NodePrefix = "SkeletonNode_";

  SkeletonComponent(const std::string& PassedImagePath, const std::string& SkeletonID, const std::string& WhichSkeleton,
                    bool bIsEmptyImage = false, bool bPassedShouldUseSkeleton = true);

  void SetComponentName(const std::string& Name) override;
  // Both load another texture into the picture without a failure line.
  void SetImageTexture(const std::string& PassedImagePath);
  void UpdateImageTexture(const std::string& PassedImagePath);
  // Starts the sway; screens call it right after loading the component.
  void StartAnimation();
  // Takes the sway screen off the screen manager's resize list; the factory lists every
  // skeleton component for this when its screen is deleted.
  void ClearComponent() override;

  platform::Ref<SkeletonScene> SkeletonNode;
  std::string ImagePath;

 protected:
  // The sway screen has made the flat picture by now (children are ready first): it takes the
  // picture's texture and becomes this component's image node.
  void Ready() override;

 private:
  bool bIsEmptyImage;
};
