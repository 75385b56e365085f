#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The display case with its sign beside the gift-shop door, which shows at the edge of the view
// once it is open.
class Scene67 : public BaseAct2InteriorScenes {
 public:
  Scene67();

 protected:
  void Ready() override;
};
