#pragma once

#include <string>

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

class ImageComponent;

// The insect zapper seen from the top of the ladder. Its hatch opens on a tap and shows the
// battery inside, which a second tap takes.
class Scene108 : public BaseAct3ExteriorScenes {
 public:
  static constexpr double HatchSoundDelay = 0.15;
  static constexpr double ZapperFadeTime = 0.4;
  static constexpr double BatteryFadeTime = 0.25;

  Scene108();

  void Scene108Hatch(const std::string& ComponentID);
  void Scene108Battery(const std::string& ComponentID);
  void PlayHatchSound();

  void OnTweenComplete(platform::Object* Obj, const std::string& Key) override;

  platform::Ref<ImageComponent> ZapperOpenImage;
  platform::Ref<ImageComponent> BatteryImage;

 protected:
  void Ready() override;

 private:
  void LoadBatteryArea();
};
