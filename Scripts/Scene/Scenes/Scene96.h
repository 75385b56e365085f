#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The trail with the trash bin at its side, dust drifting across the path.
class Scene96 : public BaseAct3ExteriorScenes {
 public:
  Scene96();

  void Scene96To97(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void InitDustParticleAnimation();
};
