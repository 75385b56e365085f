#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

// The visitor-centre entrance: the front door, the bulletin board, the trail sign and the mailbox
// with its sign.
class Scene83 : public BaseAct2ExteriorScenes {
 public:
  static constexpr double DoorTransitionTime = 0.7;
  static constexpr double DoorSoundDelay = 0.12;
  static constexpr double SqueakSoundDelay = 0.275;

  Scene83();

  void Scene83To57(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void PlayDoorSound();
  void PlaySqueakSound();
};
