#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The tool shed's interior: the shelf with the crowbar and the hex key, and the ladder.
class Scene131 : public BaseAct3InteriorScenes {
 public:
  Scene131();

  void TapOnBackground(const std::string& ComponentID);
  void TapOnLadder(const std::string& ComponentID);

 protected:
  void Ready() override;
};
