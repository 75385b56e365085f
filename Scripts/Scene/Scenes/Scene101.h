#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The fork where the trail goes on to the picnic area and a side trail leaves for the sign and
// the pump; the construction site shows through the trees.
class Scene101 : public BaseAct3ExteriorScenes {
 public:
  Scene101();

  void Scene101To109(const std::string& ComponentID);

 protected:
  void Ready() override;
};
