#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The shed's shelf up close, with the crowbar and the hex key.
class Scene132 : public BaseAct3InteriorScenes {
 public:
  Scene132();

  void TapOnShelf(const std::string& ComponentID);
  void TapOnCrowbar(const std::string& ComponentID);
  void TapOnHexKey(const std::string& ComponentID);

 protected:
  void Ready() override;
};
