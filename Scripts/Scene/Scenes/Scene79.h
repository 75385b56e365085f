#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The ranger truck, which ends Act 1: once the fax has come in and the truck is unlocked with its
// keys, the next use drives off into the third film and Act 2.
class Scene79 : public BaseAct1ExteriorScenes {
 public:
  Scene79();

  void Scene79Car(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void DriveOff();
};
