#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

class SkeletonComponent;

// The viewpoint at the head of the trail where Act 3 begins, a branch swaying across the top.
// The first time it is set up in a game an iOS device is asked once for its store-review request.
class Scene95 : public BaseAct3ExteriorScenes {
 public:
  // The platform service of the review request, and its one operation.
  static constexpr const char* ReviewServiceName = "RequestReview";
  static constexpr const char* ReviewOperationName = "requestReview";

  Scene95();

  void Scene95To96(const std::string& ComponentID);
  void Scene95View(const std::string& ComponentID);

  platform::Ref<SkeletonComponent> BranchImage;

 protected:
  void Ready() override;

 private:
  void RequestStoreReview();
};
