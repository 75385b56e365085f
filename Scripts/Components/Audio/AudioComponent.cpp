/*
 * Guards each command to the wrapped player with a check that logs when there is none, and numbers
 * the playbacks it starts.
 */
#include "Scripts/Components/Audio/AudioComponent.h"

#include "Platform/Core/Log.h"

bool AudioComponent::HasAudioPlayer() const {
  if (AudioPlayer) return true;
  platform::Log::Line("ERROR:  AudioPlayer == null in " + GetName());
  return false;
}

void AudioComponent::PlayAudio() { StartPlayerAt(0.0); }

void AudioComponent::StartPlayerAt(double Seconds) {
  if (!HasAudioPlayer()) return;
  // Counted before Play, so an earlier playback's number no longer matches once the player is
  // reused.
  ++PlaybackNumber;
  AudioPlayer->Play(Seconds);
}

void AudioComponent::StopAudio() {
  if (!HasAudioPlayer()) return;
  AudioPlayer->Stop();
}

void AudioComponent::SetVolume(double VolumeDB) {
  if (!HasAudioPlayer()) return;
  AudioPlayer->SetVolumeDb(VolumeDB);
}

bool AudioComponent::IsAudioPlaying() const { return AudioPlayer && AudioPlayer->IsPlaying(); }
