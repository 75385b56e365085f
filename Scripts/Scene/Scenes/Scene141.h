#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The inside of the opened pencil case, where the tweezers lie.
class Scene141 : public BaseAct1InteriorScenes {
 public:
  Scene141();

  // Both areas around the tweezers.
  void Scene141Background(const std::string& ComponentID);
  void Scene141Tweezers(const std::string& ComponentID);

 protected:
  void Ready() override;
};
