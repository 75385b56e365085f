#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

// The kitchen, with its humming fridge and the table where the protein bar lies.
class Scene7 : public BaseAct0InteriorScenes {
 public:
  Scene7();

  void Scene7Kitchen(const std::string& ComponentID);

 protected:
  void Ready() override;
};
