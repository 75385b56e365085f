#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The construction site: a pole with the insect zapper high up, and a toolbox on the ground.
// The ladder set against the pole leads up to the zapper.
class Scene105 : public BaseAct3ExteriorScenes {
 public:
  static constexpr int ZapperTop = 108;

  Scene105();

  // Both targets of the pole, its foot and the zapper, call this.
  void Scene105To108(const std::string& ComponentID);
  void Scene105To106(const std::string& ComponentID);

 protected:
  void Ready() override;
};
