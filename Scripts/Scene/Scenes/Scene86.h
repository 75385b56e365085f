#pragma once

#include <string>

#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

// The storm drain by the approach to the visitor centre, with the gift-shop key stuck at its
// bottom: lit with the flashlight, then fished up with a dart on a string.
class Scene86 : public BaseAct2ExteriorScenes {
 public:
  Scene86();

  void KeyBottom(const std::string& ComponentID);
  void KeyTop(const std::string& ComponentID);
  // The flashlight is switched off again on the way out.
  void ExecuteOnLeaveScene() override;

  // The grapple animation of the dart; its later steps are timed as shares of it.
  static constexpr double AnimTime = 1.25;
  static constexpr double SpriteFadeInTime = 0.2;
  static constexpr double KeyDropSoundShare = 1.025;
  static constexpr double EndOfAnimShare = 1.075;
  static constexpr double LightFadeTime = 0.5;

 protected:
  void Ready() override;

 private:
  bool IsLit() const;
  void LightDrain();
  void Grapple(const std::string& DartItem);
  void EndOfAnim();
  void LoadKeyTop();
};
