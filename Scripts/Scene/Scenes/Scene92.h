#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The main office, with the desk that holds the note; reading the note changes the objective.
class Scene92 : public BaseAct2InteriorScenes {
 public:
  Scene92();

 protected:
  void Ready() override;
};
