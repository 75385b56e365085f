#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The gemstone display with its six settings, which lead to the gemstone puzzle, and the display
// case beside it; dust floats in the light above the display.
class Scene66 : public BaseAct2InteriorScenes {
 public:
  Scene66();

 protected:
  void Ready() override;
};
