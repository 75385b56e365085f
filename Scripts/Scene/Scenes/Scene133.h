#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The tool shed: its window at the right, its door in the middle, which leads to the door's
// close-up while the shed is locked and inside once its lock is solved.
class Scene133 : public BaseAct3ExteriorScenes {
 public:
  Scene133();

  void Scene133To136(const std::string& ComponentID);

 protected:
  void Ready() override;
};
