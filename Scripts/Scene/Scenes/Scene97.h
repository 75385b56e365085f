#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The fork: the trail goes on to the right, the trash bin stands on the left.
class Scene97 : public BaseAct3ExteriorScenes {
 public:
  // The steps on towards the picnic area sound a little higher.
  static constexpr double TrailStepPitch = 1.45;

  Scene97();

  void Scene97To100(const std::string& ComponentID);

 protected:
  void Ready() override;
};
