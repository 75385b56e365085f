#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The bus stop, with the phone booth whose panel hides the fuse the station needs.
class Scene77 : public BaseAct1ExteriorScenes {
 public:
  Scene77();

  void Scene77BusStop(const std::string& ComponentID);

 protected:
  void Ready() override;
};
