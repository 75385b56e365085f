#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The tunnel's hallway: the side room on one hand, the stairs down to the locked door ahead.
class Scene42 : public BaseAct1TunnelScenes {
 public:
  Scene42();

  void Scene42To44(const std::string& ComponentID);

 protected:
  void Ready() override;
};
