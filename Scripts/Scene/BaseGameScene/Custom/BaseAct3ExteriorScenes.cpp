/*
 * Sets the Act 3 outdoor light and starts its sound bed on entry; CancelAllAmbientSounds ends that
 * bed. The random footsteps are separate and sound only when a location calls for them.
 */
#include "Scripts/Scene/BaseGameScene/Custom/BaseAct3ExteriorScenes.h"

#include "Platform/Core/Random.h"
#include "Scripts/Controller/Audio/SoundController.h"
#include "Scripts/Scene/BaseGameScene/Custom/ExteriorSoundBeds.h"

namespace {

constexpr double AmbienceFadeOutTime = 0.5;
constexpr double FootStepInterval = 0.6;
constexpr double FootStepVolume = 0.055;
constexpr double FootStepPitch = 0.95;

}  // namespace

void BaseAct3ExteriorScenes::Ready() {
  BaseGameScene::Ready();
  SetWorldEnvironmentForAct3Exterior();
  PlayAct3ExteriorAmienceSounds();
}

void BaseAct3ExteriorScenes::CancelAllAmbientSounds() {
  // The sequences and the two ambiences are separate kinds of sound, so each needs its own cancel.
  CancelRandomSoundSequences(*this, GetAct3ExteriorSequences());
  StopAmbientSoundNamed("ambience_forest_01", AmbienceFadeOutTime);
  StopAmbientSoundNamed("ambience_birds_03", AmbienceFadeOutTime);
}

void BaseAct3ExteriorScenes::PlayRandomFootStepSounds() {
  // A draw of 0.10 plays the steps, while 0.15 or more returns, so about 15 calls in 100 get
  // through.
  if (platform::Random::Global().Real(0.0, 1.0) >= FootStepChance) return;
  SoundController* Sounds = RequireSoundController("PlayRandomFootStepSounds");
  if (Sounds == nullptr) return;
  Sounds->PlaySoundSequence({"sfx_action_stepoutside2_01", "sfx_action_stepoutside2_02", "sfx_action_stepoutside2_03"},
                            FootStepInterval, FootStepInterval, true, FootStepVolume, false, 0.0, FootStepPitch);
}
