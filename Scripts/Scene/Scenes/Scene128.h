#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The loose pipe up close: the crowbar pulls it off, and then it leads down the opening.
class Scene128 : public BaseAct3InteriorScenes {
 public:
  Scene128();

  void TapOnPipe(const std::string& ComponentID);

 protected:
  void Ready() override;
};
