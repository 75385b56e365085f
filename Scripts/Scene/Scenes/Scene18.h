#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The road by the station with a paper posted on a board, the missing-person poster and the bus
// stop with its phone booth further on.
class Scene18 : public BaseAct1ExteriorScenes {
 public:
  Scene18();

 protected:
  void Ready() override;
};
