#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The grounds behind the station: the ranger truck, and the road on to the bus stop.
class Scene17 : public BaseAct1ExteriorScenes {
 public:
  Scene17();

  // Both areas of the road.
  void Scene17To18(const std::string& ComponentID);

 protected:
  void Ready() override;
};
