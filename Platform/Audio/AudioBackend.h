#pragma once

#include <memory>
#include <string>

#include "Platform/Audio/AudioStream.h"

namespace platform {

class Object;

// Who a voice plays for.
struct VoiceInfo {
  const Object* Owner = nullptr;  // the player; identity only, never dereferenced by a backend
  std::string Name;
  bool bPositional = false;
};

// One player's playback inside a backend. The player keeps the game-side state and hands over
// clean values (volumes clamped, pitches in range, start positions inside the sound); the voice
// renders them and keeps the time. A new voice is idle at 0 dB, pitch 1, centred, gain 1.
class AudioVoice {
 public:
  virtual ~AudioVoice() = default;

  virtual void Play(const std::shared_ptr<const AudioStream>& stream, double fromSeconds, bool bLoop) = 0;
  virtual void Stop() = 0;
  virtual void SetPaused(bool bPaused) = 0;
  virtual void SetLooping(bool bLoop) = 0;  // applies to the playback in progress too
  virtual void SetVolumeDb(double db) = 0;
  virtual void SetPitchScale(double pitch) = 0;
  virtual void SetPan(double pan, double gain) = 0;

  // Once per frame, on the frame thread: true when the playback ended by itself.
  virtual bool Update(double delta) = 0;
  // Seconds into the sound; 0 without a playback.
  virtual double GetPosition() const = 0;
};

// A sound output: the real device, or a silent stand-in that only keeps time.
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual std::unique_ptr<AudioVoice> CreateVoice(const VoiceInfo& info) = 0;
};

}  // namespace platform
