#pragma once

#include "Platform/Audio/AudioBackend.h"

namespace platform {

// A voice that makes no sound and keeps the time with the frame clock: its playback position
// moves by delta x pitch on each Update, and a sound ends on the frame its length is reached.
class SilentVoice : public AudioVoice {
 public:
  void Play(const std::shared_ptr<const AudioStream>& stream, double fromSeconds, bool bLoop) override;
  void Stop() override;
  void SetPaused(bool bPause) override { bPaused = bPause; }
  void SetLooping(bool bLoop) override { bLooping = bLoop; }
  void SetVolumeDb(double) override {}
  void SetPitchScale(double pitch) override { Pitch = pitch; }
  void SetPan(double, double) override {}
  bool Update(double delta) override;
  double GetPosition() const override { return bActive ? Position : 0.0; }

 private:
  void Reset();

  double Length = 0.0;
  double Position = 0.0;
  double Pitch = 1.0;
  bool bActive = false;
  bool bPaused = false;
  bool bLooping = false;
};

// The backend without a device (no sound card, a null driver, CI): everything behaves as with
// sound, only silently.
class SilentBackend : public AudioBackend {
 public:
  std::unique_ptr<AudioVoice> CreateVoice(const VoiceInfo& info) override;
};

}  // namespace platform
