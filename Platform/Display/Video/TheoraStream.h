#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Display/Image/Image.h"
#include "Platform/Display/Video/VideoFrame.h"

namespace platform {

// Reads the first Theora stream of an Ogg file held in memory, frame by frame; any other stream
// in the file (sound) is skipped.
class TheoraStream {
 public:
  // Null when the bytes hold no complete Theora stream header.
  static std::unique_ptr<TheoraStream> Open(std::shared_ptr<const std::string> bytes);
  ~TheoraStream();
  TheoraStream(const TheoraStream&) = delete;
  TheoraStream& operator=(const TheoraStream&) = delete;

  int GetWidth() const;   // of the visible picture
  int GetHeight() const;
  double GetFrameRate() const;

  // Decodes the next frame. False at the end of the stream (or at damage it cannot pass).
  bool DecodeNextFrame();
  // Decodes up to frame `target`. Frames before the last key frame that is due are skipped
  // undecoded, so a late player catches up instead of falling further behind. False when the
  // stream ends first.
  bool DecodeUntil(int64_t target);
  // The skipping alone: passes over, undecoded, the frames before the last key frame up to
  // `target`, so that decoding on to `target` starts from that key frame.
  void SkipTowards(int64_t target);
  // The index of the last decoded frame (-1 before the first).
  int64_t GetFrameIndex() const { return FrameIndex; }
  // Frames passed over undecoded by DecodeUntil.
  int64_t GetSkippedFrameCount() const { return Skipped; }
  // The last decoded frame as the decoder holds it (empty before the first), valid until the
  // next decode.
  VideoPlanes GetPlanes() const;
  // Differs for every frame decoded in the process, whichever stream decoded it.
  uint64_t GetFrameSerial() const { return FrameSerial; }
  // The last decoded frame as a picture, converted on the CPU.
  Image ConvertFrame() const { return GetPlanes().ToImage(); }

 private:
  struct State;
  explicit TheoraStream(std::unique_ptr<State> state);
  bool ChooseStream();
  bool NextPacket();
  bool FillAhead(size_t count);
  void DecodePacket(const std::vector<unsigned char>& bytes);

  std::unique_ptr<State> Data;
  int64_t FrameIndex = -1;
  int64_t Skipped = 0;
  uint64_t FrameSerial = 0;
};

}  // namespace platform
