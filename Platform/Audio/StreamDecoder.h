#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Audio/AudioStream.h"
#include "Platform/Audio/SoundFile.h"

namespace platform {

// Decodes a streamed sound chunk by chunk from its encoded bytes, so that only a little of a
// long track is ever in memory. Feeds a ring of mixer buffers on the frame thread.
class StreamDecoder {
 public:
  struct Chunk {
    int64_t StartFrame = 0;  // where the chunk begins in the sound
    int64_t FrameCount = 0;
    std::vector<int16_t> Samples;  // interleaved, GetChannels() per frame
  };

  // With bMono a stereo sound is mixed down to one channel (positional players pan mono sound).
  StreamDecoder(const AudioStream& stream, bool bMono);

  bool IsOpen() const { return File.IsOpen(); }
  int GetChannels() const { return bDownmix ? 1 : File.GetChannels(); }
  int GetSampleRate() const { return File.GetSampleRate(); }
  bool Seek(int64_t frame);

  // Decodes the next chunk of at most maxFrames frames into `out`. A chunk never crosses the end
  // of the sound: when looping, the chunk after the last one starts again at frame 0; otherwise
  // the end answers false and leaves `out` empty.
  bool Next(int64_t maxFrames, bool bLoop, Chunk& out);

 private:
  SoundFile File;
  int64_t FrameCount;
  int64_t Cursor = 0;
  bool bDownmix;
};

}  // namespace platform
