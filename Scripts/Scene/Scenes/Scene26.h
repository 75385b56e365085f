#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The room further in: the desk with the zipped pencil case, the drawer and the hallway door.
class Scene26 : public BaseAct1InteriorScenes {
 public:
  Scene26();

 protected:
  void Ready() override;
};
