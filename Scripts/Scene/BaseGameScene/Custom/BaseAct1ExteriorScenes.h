#pragma once

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class DustParticleAnimationScene;

// The grounds of Act 1: their lighting, a bird ambience with crows and birds calling at random
// from across the screen, and wind-blown dust that a location may start. The sound bed outlives
// the location, so it runs on unbroken from one outdoor place to the next until a location at a
// boundary ends it.
class BaseAct1ExteriorScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

  // Ends the outdoor sound bed: the crows and birds at once, the ambience over 0.5 seconds.
  void CancelAllAmbientSounds();
  // Creates the dust in DustParticleScene, configured but not started.
  void InitDustParticleAnimation();

  platform::Ref<DustParticleAnimationScene> DustParticleScene;

 protected:
  void Ready() override;
};
