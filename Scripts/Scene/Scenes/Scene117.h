#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

// The washroom's door and the water hatch beside it: the washroom key opens the padlock, after
// which the door leads inside; the hatch leads to its close-up, and once open to the pipes.
class Scene117 : public BaseAct3ExteriorScenes {
 public:
  static constexpr double PadlockFadeTime = 0.35;

  Scene117();

  void Scene117Door(const std::string& ComponentID);
  void Scene117To118(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void OpenPadlock();
};
