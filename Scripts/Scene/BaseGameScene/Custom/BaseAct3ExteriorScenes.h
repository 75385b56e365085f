#pragma once

#include "Platform/Core/Object.h"
#include "Scripts/Scene/BaseGameScene/BaseGameScene.h"

class DustParticleAnimationScene;

// The grounds of Act 3: their lighting and the Act 3 outdoor sound bed of the location base,
// which outlives the location until one at a door or before the last film ends it. Footsteps on
// the gravel are offered to the locations now and then.
class BaseAct3ExteriorScenes : public BaseGameScene {
 public:
  static constexpr double FootStepChance = 0.15;

  using BaseGameScene::BaseGameScene;

  // Ends the outdoor sound bed: the five sequences at once, both ambiences over 0.5 seconds.
  void CancelAllAmbientSounds();
  // Now and then (FootStepChance of the calls) the three steps in a shuffled order.
  void PlayRandomFootStepSounds();

  // Empty unless a location makes dust of its own here.
  platform::Ref<DustParticleAnimationScene> DustParticleScene;

 protected:
  void Ready() override;
};
