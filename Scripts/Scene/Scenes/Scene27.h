#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"

// The desk with its drawer, a lamp and a ticking wall clock; the hallway door beyond.
class Scene27 : public act1office::TickingClockScene<BaseAct1InteriorScenes> {
 public:
  Scene27();

 protected:
  void Ready() override;
};
