#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

// The trailhead with the kiosk, where Act 2 ends: once the office note has been read, the hiking
// trail starts the fourth film, after which the game goes on at the Act 3 trailhead.
class Scene87 : public BaseAct2ExteriorScenes {
 public:
  static constexpr int NextActScene = 95;

  Scene87();

  void Scene87HikingTrail(const std::string& ComponentID);

 protected:
  void Ready() override;

 private:
  void HandOverToAct3();
};
