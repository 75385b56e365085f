#pragma once

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2InteriorScenes.h"

class SpriteComponent;

// The hall in front of the gift shop at the end of the hallway: the gift-shop sign and door, the
// furnace and the gemstone display, under four flickering lamps, with a cloud of dust rising now
// and then.
class Scene64 : public BaseAct2InteriorScenes {
 public:
  // The first cloud rises this share of the later waits after the room is set up.
  static constexpr double FirstDustShare = 0.25;
  static constexpr double DustWaitMin = 6.5;
  static constexpr double DustWaitMax = 9.5;

  Scene64();

 protected:
  void Ready() override;

 private:
  void LoadFurnace();
  void ScheduleDustCloud(double WaitMin, double WaitMax);
  // Plays the cloud from its first frame and schedules the next, start to start.
  void PlayDustCloud();

  platform::Ref<SpriteComponent> DustSheet;
};
