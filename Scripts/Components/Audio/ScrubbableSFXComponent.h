#pragma once

#include <string>

#include "Scripts/Components/Audio/PositionalSFXComponent.h"

// A positional player that plays its sound slice by slice: each request plays the next part of
// the sound, so a sound driven by a drag advances only while the drag goes on.
class ScrubbableSFXComponent : public PositionalSFXComponent {
 public:
  ScrubbableSFXComponent(const std::string& NodeID, const std::string& PassedComponentID);

  // Starts the player where the next slice begins.
  void PlayAudio() override;
  // Plays the next PlayTime seconds; ignored while a slice is in progress. A slice without a
  // sound stays in progress (logged once) until the player is given one.
  void PlayScrubbableAudio(double PlayTime);

  double CurrPlaybackTime = 0.0;
  double NextPlayTime = 0.0;
  bool bAudioPlayerIsPlaying = false;
  double TargetVolume = 1.0;
  // Kept for the sound controller; they change nothing audible.
  double AudioFadeTime = 0.1;
  double LowestAudioFadeVolume = 0.25;

 protected:
  void Process(double Delta) override;

 private:
  void EndSlice();

  // The slice in progress has told that it has no sound.
  bool bReportedMissingSound = false;
};
