#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The open toolbox, with the pliers inside until they are taken.
class Scene107 : public BaseAct3ExteriorScenes {
 public:
  static constexpr int DialLock = 99;

  Scene107();

  void Scene107Base(const std::string& ComponentID);
  void Scene107Pliers(const std::string& ComponentID);

 protected:
  void Ready() override;
};
