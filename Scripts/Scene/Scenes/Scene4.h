#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct0InteriorScenes.h"

// The bathroom: a dripping shower and the ranger's uniform, one of the things to take along.
class Scene4 : public BaseAct0InteriorScenes {
 public:
  static constexpr double DripInterval = 2.5;
  // From the start of a drip's animation to its sound.
  static constexpr double DripSoundDelay = 0.75;

  Scene4();

  void Scene4Shower(const std::string& ComponentID);
  void Scene4Uniform(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  // One drip, and the next one after the interval, for as long as the scene exists.
  void Drip();
};
