#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The trail sign up close; it carries the second clue to the toolbox lock in the player's language.
class Scene110 : public BaseAct3ExteriorScenes {
 public:
  Scene110();

 protected:
  void Ready() override;
};
