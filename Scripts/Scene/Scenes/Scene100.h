#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The trail beyond the fork, with the watering can and the zapper pole in the distance.
class Scene100 : public BaseAct3ExteriorScenes {
 public:
  Scene100();

  void Scene100To101(const std::string& ComponentID);

 protected:
  void Ready() override;
};
