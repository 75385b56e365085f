#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

// The car park by the ranger station, where the ranger arrives after the second film. The first
// entry begins Act 1: the protein bar has been eaten on the way and the objective moves on.
class Scene15 : public BaseAct1ExteriorScenes {
 public:
  Scene15();

  void Scene15Car(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void BeginAct1();
  void StartDust();
};
