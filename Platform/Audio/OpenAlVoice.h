#pragma once

#include <AL/al.h>

#include <array>
#include <deque>
#include <memory>
#include <vector>

#include "Platform/Audio/AudioBackend.h"
#include "Platform/Audio/StreamDecoder.h"

namespace platform {

class OpenAlBackend;

// One OpenAL source. Sources are relative to the listener: a plain voice sits on the listener, a
// positional one on the unit circle in front of it at the angle of its pan, and plays its sound
// mixed down to mono (OpenAL places only mono sound).
class OpenAlVoice final : public AudioVoice {
 public:
  OpenAlVoice(OpenAlBackend& backend, bool bPositional);
  ~OpenAlVoice() override;
  OpenAlVoice(const OpenAlVoice&) = delete;
  OpenAlVoice& operator=(const OpenAlVoice&) = delete;

  bool IsValid() const { return Source != 0; }

  void Play(const std::shared_ptr<const AudioStream>& stream, double fromSeconds, bool bLoop) override;
  void Stop() override;
  void SetPaused(bool bPause) override;
  void SetLooping(bool bLoop) override;
  void SetVolumeDb(double db) override;
  void SetPitchScale(double pitch) override;
  void SetPan(double pan, double gain) override;
  bool Update(double delta) override;
  double GetPosition() const override;

 private:
  // A ring of 4 half-second buffers: two seconds ahead, enough for the longest frame stall
  // (a level load) in most cases; an underrun just resumes once the ring is refilled.
  static constexpr size_t RingSize = 4;
  static constexpr double ChunkSeconds = 0.5;

  struct QueuedChunk {
    ALuint Buffer = 0;
    int64_t StartFrame = 0;
    int64_t FrameCount = 0;
  };

  void Detach();  // stops the source and frees its buffers, then lets go of the sound
  void FillRing();
  void RecycleProcessed();
  void ApplyGain();

  OpenAlBackend& Backend;
  bool bPositional;
  ALuint Source = 0;
  std::shared_ptr<const AudioStream> Stream;
  bool bActive = false;
  bool bPaused = false;
  bool bLooping = false;
  bool bEndPending = false;  // started at or past the end: ends at the next update

  double VolumeGain = 1.0;
  double PanGain = 1.0;

  // Streaming only.
  std::unique_ptr<StreamDecoder> Decoder;
  std::array<ALuint, RingSize> Ring{};
  std::vector<ALuint> FreeBuffers;
  std::deque<QueuedChunk> Queued;
  StreamDecoder::Chunk Scratch;
  bool bDecoderDone = false;
};

}  // namespace platform
