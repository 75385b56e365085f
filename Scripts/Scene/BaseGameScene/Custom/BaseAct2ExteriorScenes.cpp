/*
 * Lights the Act 2 grounds, layers two ambiences under the random calls and prepares the dust.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct2ExteriorScenes.h"

#include "Scripts/Scene/BaseGameScene/Custom/ExteriorDust.h"
#include "Scripts/Scene/BaseGameScene/Custom/ExteriorSoundBeds.h"

void BaseAct2ExteriorScenes::Ready() {
  BaseGameScene::Ready();
  AnimateWorldEnvironmentForSceneTransition(0.065, 0.04, 0.6);
  PlayAmbientSound("ambience_birds_03", 0.035);
  PlayAmbientSound("ambience_forest_01", 0.3);
  // Act 1 plays this table too, so both acts' calls run under the same names.
  PlayRandomSoundSequences(*this, GetAct1And2ExteriorSequences());
  InitDustParticleAnimation();
}

void BaseAct2ExteriorScenes::InitDustParticleAnimation() { DustParticleScene = CreateExteriorDust(*this); }
