#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The stall sign up close, in the player's language.
class Scene127 : public BaseAct3InteriorScenes {
 public:
  Scene127();

  void TapOnSign(const std::string& ComponentID);

 protected:
  void Ready() override;
};
