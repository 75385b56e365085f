#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The near side of the picnic area, where the watering can stands.
class Scene103 : public BaseAct3ExteriorScenes {
 public:
  Scene103();

  void Scene103WateringCan(const std::string& ComponentID);

 protected:
  void Ready() override;
};
