#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Audio/AudioPlayer.h"
#include "Scripts/Components/General/BaseComponent.h"

// A component that wraps one platform audio player. The sound and music controllers own these
// as their children; no screen registers them.
class AudioComponent : public BaseComponent {
 public:
  using BaseComponent::BaseComponent;

  // Starts the player from the start of its sound.
  virtual void PlayAudio();
  void StopAudio();
  void SetVolume(double VolumeDB);

  // Busy from the start of a playback until it ends by itself or is stopped (fades included).
  bool IsAudioPlaying() const;
  // Counts the playbacks started through this component, so that a holder can tell its own
  // playback from a later one of the same, reused player.
  uint64_t GetPlaybackNumber() const { return PlaybackNumber; }
  bool IsPlayingPlayback(uint64_t Playback) const { return Playback == PlaybackNumber && IsAudioPlaying(); }

  // Made by each leaf class.
  std::unique_ptr<platform::AudioPlayer> AudioPlayer;
  // Set once the player has a relative screen position.
  bool bDoesUsePosition = false;

 protected:
  void StartPlayerAt(double Seconds);
  // One log line and false without a wrapped player.
  bool HasAudioPlayer() const;

 private:
  uint64_t PlaybackNumber = 0;
};
