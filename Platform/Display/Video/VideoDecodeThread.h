#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Display/Video/VideoFrame.h"

namespace platform {

// One playback of a Theora stream, decoded on a thread of its own. A stream is sequential, so
// its packets and decoder state belong to that thread for the playback's life; it decodes a few
// frames ahead of the game and waits when they are queued. The game thread takes the frame due
// at its clock; frames that come too late are dropped, and a worker left behind skips to the last
// due key frame, as a player decoding on the game thread would. The worker only decodes: it never
// sees a node, a texture or the log, and a failure comes back as data.
class VideoDecodeThread {
 public:
  struct Taken {
    // The latest decoded frame at or before the one due; null when there is no newer frame
    // than the one taken before.
    std::unique_ptr<DecodedVideoFrame> Frame;
    // The frame due lies past the last frame: the stream has run out before it, or could not be
    // decoded further (Failure says why).
    bool bEnded = false;
    std::string Failure;
  };

  // Starts decoding from the first frame at once.
  explicit VideoDecodeThread(std::shared_ptr<const std::string> bytes);
  // Stops the worker after the frame it is decoding and joins it.
  ~VideoDecodeThread();
  VideoDecodeThread(const VideoDecodeThread&) = delete;
  VideoDecodeThread& operator=(const VideoDecodeThread&) = delete;

  // Waits until frame `due` is decoded or the stream has ended, so the frame shown at a moment
  // of the playback never depends on how fast the worker runs. `due` never goes back.
  Taken TakeDue(int64_t due);
  // A frame no longer shown, whose buffer the worker fills again.
  void GiveBack(std::unique_ptr<DecodedVideoFrame> frame);

  // Frames decoded and waiting: the worker keeps at most this many ahead of the game.
  static constexpr size_t AheadCount = 3;

 private:
  void Run();
  void DecodeFrames();
  bool IsStopping() const { return bStopping.load(std::memory_order_relaxed); }
  // Drops queued frames that a later queued frame replaces at `due`; true when any went.
  bool DropLate(int64_t due);
  void Finish(std::string failure);

  const std::shared_ptr<const std::string> Bytes;

  std::mutex Mutex;
  std::condition_variable WorkerWake;  // room in the queue, a later target, or stopping
  std::condition_variable FrameReady;  // a frame queued, or the end
  std::deque<std::unique_ptr<DecodedVideoFrame>> Queue;  // in stream order
  std::vector<std::unique_ptr<DecodedVideoFrame>> Spare;
  int64_t Target = 0;
  int64_t LastTaken = -1;
  bool bEnded = false;
  std::string Failure;
  std::atomic<bool> bStopping{false};

  std::thread Worker;  // last: it starts once everything above is made
};

}  // namespace platform
