#pragma once

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The entrance hall of the visitor centre: the way in from the grounds, to the front desk and on
// into the hallway. The first visit brings up the Act 2 objective.
class Scene57 : public BaseAct2InteriorScenes {
 public:
  Scene57();

  // Back outside over a longer transition, with the door closing behind the player.
  void GoBackScene() override;

  static constexpr double BackTransitionTime = 0.7;
  static constexpr double DoorCloseDelay = 0.2;

 protected:
  void Ready() override;
};
