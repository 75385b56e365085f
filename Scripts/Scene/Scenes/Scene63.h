#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The office door with its code lock; open, it leads into the office.
class Scene63 : public BaseAct2InteriorScenes {
 public:
  Scene63();

  void Scene63To78(const std::string& ComponentID);

  static constexpr double SqueakDelay = 0.15;

 protected:
  void Ready() override;
};
