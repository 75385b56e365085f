#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The pump with the hose rusted onto it: the pliers free the hose, which then lies on the ground
// to be taken.
class Scene113 : public BaseAct3ExteriorScenes {
 public:
  Scene113();

  void Scene113Pump(const std::string& ComponentID);
  void Scene113HangingHose(const std::string& ComponentID);
  void Scene113FallenHose(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void LoadFallenHose();
  void FreeHose();
};
