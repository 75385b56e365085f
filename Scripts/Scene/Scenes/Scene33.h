#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1InteriorScenes.h"

// The room before the coffee corner: the coffee machine, the cupboard and the fax are seen from
// here in whatever state the player left them. The cabinet can be reached only with light.
class Scene33 : public BaseAct1InteriorScenes {
 public:
  Scene33();

  void Scene33To34(const std::string& ComponentID);
  void Scene33To35(const std::string& ComponentID);
  // Going back towards the corridor also silences the strip lights.
  void GoBackScene() override;

 protected:
  void Ready() override;
};
