#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <map>
#include <memory>
#include <string>

#include "Platform/Audio/AudioBackend.h"

namespace platform {

// Sound through OpenAL on the default device. Short sounds share one mixer buffer per sound;
// long ones stream through a small ring of buffers per voice, refilled on the frame thread.
// Its context is the current one, so there is one such backend at a time.
class OpenAlBackend final : public AudioBackend {
 public:
  // The null driver opens a "device" that plays nothing in real time; the game is better served
  // by the silent backend there, whose time follows the frame clock. Tests of the OpenAL path
  // itself accept it.
  enum class NullOutput { Refuse, Accept };

  // Null when there is no usable device; never throws and never waits for one.
  static std::unique_ptr<OpenAlBackend> Open(NullOutput nullOutput = NullOutput::Refuse);
  ~OpenAlBackend() override;
  OpenAlBackend(const OpenAlBackend&) = delete;
  OpenAlBackend& operator=(const OpenAlBackend&) = delete;

  const std::string& GetDeviceName() const { return DeviceName; }
  std::unique_ptr<AudioVoice> CreateVoice(const VoiceInfo& info) override;

  // The mixer buffer holding a whole decoded sound (mixed down to mono when asked), made on first
  // use and shared by every voice; 0 when OpenAL refuses it.
  ALuint BufferFor(const std::shared_ptr<const AudioStream>& stream, bool bMono);

 private:
  OpenAlBackend(ALCdevice* device, ALCcontext* context, std::string deviceName);

  struct CachedBuffer {
    std::weak_ptr<const AudioStream> Stream;
    ALuint Buffer = 0;
  };
  // Buffers of freed sounds go when the next buffer is made; a voice lets go of its buffer
  // before it lets go of the sound, so a buffer is never freed while attached.
  void DropBuffersOfFreedSounds();

  ALCdevice* Device;
  ALCcontext* Context;
  std::string DeviceName;
  std::map<std::pair<const AudioStream*, bool>, CachedBuffer> Buffers;
};

// "ERROR: OpenAL error <code> in <what>" when OpenAL has an error pending; true when it had one.
bool LogOpenAlError(const char* what);

}  // namespace platform
