#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The row of stalls with the washroom note; the first tap on the stall door opens it.
class Scene125 : public BaseAct3InteriorScenes {
 public:
  Scene125();

  void TapOnStallDoor(const std::string& ComponentID);
  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

 protected:
  void Ready() override;
};
