#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The way past the tool shed to the edge of the forest. With the compass the forest ends the
// game with the last cinematic, after which the credits follow.
class Scene137 : public BaseAct3ExteriorScenes {
 public:
  Scene137();

  void Scene137Forest(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void EndGame();
};
