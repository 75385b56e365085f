#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The missing-person poster on the board, in the player's language.
class Scene51 : public BaseAct1ExteriorScenes {
 public:
  Scene51();

  void Scene51Paper(const std::string& ComponentID);

 protected:
  void Ready() override;
};
