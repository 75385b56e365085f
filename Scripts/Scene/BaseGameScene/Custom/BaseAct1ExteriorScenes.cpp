/*
 * Sets the Act 1 outdoor light, starts the bird ambience and the random calls, and prepares the
 * dust. CancelAllAmbientSounds takes both kinds of sound down again.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct1ExteriorScenes.h"

#include "Scripts/Scene/BaseGameScene/Custom/ExteriorDust.h"
#include "Scripts/Scene/BaseGameScene/Custom/ExteriorSoundBeds.h"

namespace {

constexpr const char* BirdAmbience = "ambience_birds_01";
constexpr double AmbienceFadeOutTime = 0.5;

}  // namespace

void BaseAct1ExteriorScenes::Ready() {
  BaseGameScene::Ready();
  SetWorldEnvironmentForAct1Exterior();
  PlayAmbientSound(BirdAmbience, 2.5);
  PlayRandomSoundSequences(*this, GetAct1And2ExteriorSequences());
  InitDustParticleAnimation();
}

void BaseAct1ExteriorScenes::CancelAllAmbientSounds() {
  // Cancelling goes by name, so this table and BirdAmbience must stay the ones Ready started.
  CancelRandomSoundSequences(*this, GetAct1And2ExteriorSequences());
  StopAmbientSoundNamed(BirdAmbience, AmbienceFadeOutTime);
}

void BaseAct1ExteriorScenes::InitDustParticleAnimation() { DustParticleScene = CreateExteriorDust(*this); }
