#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The washroom hall seen from the entrance: dust in the window light, the stall door and what
// stands at the washbasin.
class Scene121 : public BaseAct3InteriorScenes {
 public:
  Scene121();

 protected:
  void Ready() override;
};
