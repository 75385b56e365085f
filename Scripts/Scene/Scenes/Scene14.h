#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0ExteriorScenes.h"

// The ranger's car. It is locked until the car keys are used on it; then a tap drives off to
// the station ("cinematic_02"), where Act 1 begins in scene 15.
class Scene14 : public BaseAct0ExteriorScenes {
 public:
  static constexpr int NextSceneAfterFilm = 15;

  Scene14();

  // A tap on the car, or an item dropped on it.
  void Scene14Car(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void DriveOff();
};
