#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The opened desk drawer: the fuse-box key and a screwdriver to take.
class Scene29 : public BaseAct1InteriorScenes {
 public:
  Scene29();

  void Scene29DrawerBackground(const std::string& ComponentID);
  void Scene29TakeFuseboxKey(const std::string& ComponentID);
  void Scene29TakeScrewdriver(const std::string& ComponentID);

 protected:
  void Ready() override;
};
