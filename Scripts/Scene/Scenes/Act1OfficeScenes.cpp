/*
 * Supplies the Act 1 station's power test, fan hum, outdoor dust and ticking wall clock. The clock
 * is driven by its scene's frames and compares whole seconds, so its ticks do not depend on the
 * frame rate.
 */
#include "Scripts/Scene/Scenes/Act1OfficeScenes.h"

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/Random.h"
#include "Scripts/Scene/AnimationScene/DustParticleAnimationScene.h"
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"
#include "Scripts/Scene/Scenes/RoomScript.h"

using platform::Log;

namespace act1office {

namespace {

constexpr const char* FanHum = "ambience_fanloop_01";

}  // namespace

bool IsPowerOn(const BaseGameScene& Scene) { return room::IsKey(Scene, "1_PowerOn", "yes"); }

void PlayFanHum(BaseGameScene& Scene, platform::Vec2 Where, double Volume) {
  // The final true makes the hum a loop, so it plays on until the scene's looping sounds are
  // stopped.
  Scene.PlayPositionSound(FanHum, Where, Volume, true);
}

void StartExteriorDust(BaseAct1ExteriorScenes& Scene) {
  DustParticleAnimationScene* Dust = Scene.DustParticleScene.Get();
  if (Dust == nullptr) {
    Log::Line("ERROR: DustParticleScene on scene " + std::to_string(Scene.SceneNum));
    return;
  }
  Dust->SetupAnimationScene();
}

void TickingClock::Update(BaseGameScene& Scene) {
  // Whole-number division drops the milliseconds: 2999 gives second 2 and 3000 gives second 3.
  const auto Second = static_cast<int64_t>(platform::Clock::Msec() / 1000);
  if (ClockCurrentTime == -1) {
    ClockCurrentTime = Second;
    return;
  }
  // Frames within the same second do nothing. After a stall from second 4 to second 7 one tick
  // sounds and the clock goes on from 7, with no burst to catch up.
  if (Second <= ClockCurrentTime) return;
  ClockCurrentTime = Second;
  PlayTickSound(Scene);
}

void TickingClock::PlayTickSound(BaseGameScene& Scene) const {
  const auto Tick = static_cast<size_t>(platform::Random::Global().Index(std::size(room::ClockTickSounds)));
  Scene.PlayPositionSound(room::ClockTickSounds[Tick], SoundPosition, Volume);
}

}  // namespace act1office
