#pragma once

#include <string>

#include "Platform/Core/Math.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class BaseAct1ExteriorScenes;

// What the grounds, the front rooms and the desk close-ups of the Act 1 ranger station add to the
// shared room helpers (RoomScript.h): the power, the fan hum, the grounds' dust and the ticking clocks.
namespace act1office {

// "1_PowerOn" is "yes": the lit picture set.
bool IsPowerOn(const BaseGameScene& Scene);

// The fan hum of the lit rooms, a loop of the scene.
void PlayFanHum(BaseGameScene& Scene, platform::Vec2 Where, double Volume);

// Starts the dust layer the grounds' base made; without one the scene shows no dust.
void StartExteriorDust(BaseAct1ExteriorScenes& Scene);

// A wall clock that ticks at each new whole second of the running clock.
class TickingClock {
 public:
  TickingClock(platform::Vec2 SoundPosition, double Volume) : SoundPosition(SoundPosition), Volume(Volume) {}

  // From the scene's frames: the first frame only notes the second.
  void Update(BaseGameScene& Scene);
  void PlayTickSound(BaseGameScene& Scene) const;

  // The whole second of the last tick; -1 before the first frame.
  int64_t ClockCurrentTime = -1;

 private:
  platform::Vec2 SoundPosition;
  double Volume;
};

// A scene with a ticking clock whose loops stop at once, not faded, when it leaves: the hum
// cuts out with the clock still ticking until the scene is gone.
template <class Base>
class TickingClockScene : public Base {
 public:
  TickingClockScene(platform::Vec2 SoundPosition, double Volume) : Clock(SoundPosition, Volume) {}

  void FadeOutScene(bool /*bShouldStopLoopingSounds*/ = true, double FadeOutMult = 1.0) override {
    Base::FadeOutScene(false, FadeOutMult);
    Base::StopAllLoopingSounds(Base::SceneNum, 0.0);
  }

  TickingClock Clock;

 protected:
  void Ready() override {
    Base::Ready();
    this->SetProcess(true);
  }
  void Process(double /*Delta*/) override {
    if (!Base::bSceneIsDeleted) Clock.Update(*this);
  }
};

}  // namespace act1office
