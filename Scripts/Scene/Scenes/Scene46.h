#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The archival room behind the electronic door, lit by its own lamps: the photo map on the wall
// and the string box far away on its shelf.
class Scene46 : public BaseAct1TunnelScenes {
 public:
  Scene46();

  // Back into the tunnel, where the room's hum and pipes fade out.
  void GoBackScene() override;

 protected:
  void Ready() override;
};
