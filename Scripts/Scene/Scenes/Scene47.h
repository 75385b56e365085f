#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1TunnelScenes.h"

// The archival room's shelf: the string box with its combination dials, the ranger truck's keys
// inside it, and the missing-person report pinned beside it.
class Scene47 : public BaseAct1TunnelScenes {
 public:
  Scene47();

  void Scene47ClosedBox(const std::string& ComponentID);
  void Scene47CarKeys(const std::string& ComponentID);

 protected:
  void Ready() override;
};
