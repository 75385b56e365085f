#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

class SkeletonComponent;

// The picnic area, a tree swaying in the foreground; the construction site lies to the left, the
// watering can to the right. The tree fades in with the room and out faster than it.
class Scene102 : public BaseAct3ExteriorScenes {
 public:
  static constexpr double TreeFadeInTime = 0.45;
  static constexpr double TreeFadeOutTime = 0.25;

  Scene102();

  void Scene102To103(const std::string& ComponentID);
  void Scene102To105(const std::string& ComponentID);
  void GoBackScene() override;

  platform::Ref<SkeletonComponent> TreeImage;

 protected:
  void Ready() override;

 private:
  // The footsteps and the tree's own fade, once the room has really started to leave.
  void LeaveTowards(int DestScene);
  void FadeOutTree();
};
