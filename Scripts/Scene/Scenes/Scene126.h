#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3InteriorScenes.h"

// The open stall: the sign in the player's language and the loose pipe (or the opening where it
// was).
class Scene126 : public BaseAct3InteriorScenes {
 public:
  Scene126();

  void TapOnSign(const std::string& ComponentID);
  void TapOnPipe(const std::string& ComponentID);
  void FadeInSignImage();
  void FadeOutSignImage();

  static constexpr double SignFadeInDelay = 0.175;

 protected:
  void Ready() override;
};
