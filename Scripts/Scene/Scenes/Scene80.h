#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The station's entrance. The door leads inside; an item dropped on it enters the same way.
class Scene80 : public BaseAct1ExteriorScenes {
 public:
  Scene80();

  void Scene80To25(const std::string& ComponentID);

 protected:
  void Ready() override;
};
