#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

// The rabbit display case with its text panel and the pyrite.
class Scene62 : public BaseAct2InteriorScenes {
 public:
  Scene62();

  void Scene62Background(const std::string& ComponentID);
  void Scene62Pyrite(const std::string& ComponentID);

 protected:
  void Ready() override;
};
