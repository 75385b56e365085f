#pragma once

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// An encoded sound (WAV, Ogg Vorbis or MP3; the kind is read from the bytes) opened for decoding
// straight from memory. It decodes to interleaved 16-bit samples. Not movable: the decoder keeps
// a pointer to its read cursor.
class SoundFile {
 public:
  explicit SoundFile(std::shared_ptr<const std::string> bytes);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  bool IsOpen() const { return File != nullptr; }
  int64_t GetFrameCount() const { return Info.frames; }
  int GetSampleRate() const { return Info.samplerate; }
  int GetChannels() const { return Info.channels; }

  bool Seek(int64_t frame);
  // Decodes up to `frames` frames into `out` (resized to what was read); answers the frames read.
  int64_t Read(int64_t frames, std::vector<int16_t>& out);

  struct Cursor {
    std::shared_ptr<const std::string> Bytes;
    sf_count_t Position = 0;
  };

 private:
  Cursor Memory;
  SF_INFO Info{};
  SNDFILE* File = nullptr;
};

// Averages each left/right pair into one sample, in place.
void DownmixStereoToMono(std::vector<int16_t>& samples);

}  // namespace platform
