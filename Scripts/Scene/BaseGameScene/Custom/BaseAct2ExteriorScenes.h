#pragma once

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class DustParticleAnimationScene;

// The grounds of Act 2: their lighting, a bird and forest ambience with crows and birds calling at
// random from across the screen, and wind-blown dust that a location may start. The sound bed
// outlives the location; the locations at the boundaries end it themselves.
class BaseAct2ExteriorScenes : public BaseGameScene {
 public:
  using BaseGameScene::BaseGameScene;

  // Creates the dust in DustParticleScene, configured but not started.
  void InitDustParticleAnimation();

  platform::Ref<DustParticleAnimationScene> DustParticleScene;

 protected:
  void Ready() override;
};
