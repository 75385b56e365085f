#include "Platform/Audio/StreamDecoder.h"

#include <algorithm>

namespace platform {

StreamDecoder::StreamDecoder(const AudioStream& stream, bool bMono)
    : File(stream.GetEncodedBytes()),
      FrameCount(stream.GetFrameCount()),
      bDownmix(bMono && stream.GetChannels() == 2) {}

bool StreamDecoder::Seek(int64_t frame) {
  if (frame < 0 || frame > FrameCount || !File.Seek(frame)) return false;
  Cursor = frame;
  return true;
}

bool StreamDecoder::Next(int64_t maxFrames, bool bLoop, Chunk& out) {
  out.FrameCount = 0;
  out.Samples.clear();
  if (!IsOpen() || maxFrames <= 0) return false;
  // Two tries: the first may find the end (of the sound, or of what the decoder really holds,
  // which can fall short of the header's count); a loop then goes on from the start.
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int64_t wanted = std::min(maxFrames, FrameCount - Cursor);
    const int64_t read = wanted > 0 ? File.Read(wanted, out.Samples) : 0;
    if (read > 0) {
      out.StartFrame = Cursor;
      out.FrameCount = read;
      Cursor += read;
      if (bDownmix) DownmixStereoToMono(out.Samples);
      return true;
    }
    if (!bLoop || Cursor == 0 || !Seek(0)) break;
  }
  out.Samples.clear();
  return false;
}

}  // namespace platform
