#include "Platform/Display/Video/VideoDecodeThread.h"

#include <exception>
#include <utility>

#include "Platform/Display/Video/TheoraStream.h"

namespace platform {

VideoDecodeThread::VideoDecodeThread(std::shared_ptr<const std::string> bytes)
    : Bytes(std::move(bytes)), Worker([this] { Run(); }) {}

VideoDecodeThread::~VideoDecodeThread() {
  {
    std::lock_guard lock(Mutex);
    bStopping = true;
  }
  WorkerWake.notify_one();
  Worker.join();
}

VideoDecodeThread::Taken VideoDecodeThread::TakeDue(int64_t due) {
  Taken taken;
  std::unique_lock lock(Mutex);
  if (due > Target) {
    Target = due;
    WorkerWake.notify_one();
  }
  for (;;) {
    if (DropLate(due)) WorkerWake.notify_one();
    if (bEnded || (!Queue.empty() && Queue.back()->Index >= due)) break;
    FrameReady.wait(lock);
  }
  if (!Queue.empty() && Queue.front()->Index <= due) {
    taken.Frame = std::move(Queue.front());
    Queue.pop_front();
    LastTaken = taken.Frame->Index;
    WorkerWake.notify_one();
  }
  // Told only once the frame due lies past the last one, however far ahead the worker found the
  // end, so that what the game sees at a step does not depend on the worker's speed.
  taken.bEnded = bEnded && Queue.empty() && due > LastTaken;
  if (taken.bEnded) taken.Failure = Failure;
  return taken;
}

void VideoDecodeThread::GiveBack(std::unique_ptr<DecodedVideoFrame> frame) {
  if (!frame) return;
  std::lock_guard lock(Mutex);
  if (Spare.size() < AheadCount) Spare.push_back(std::move(frame));
}

bool VideoDecodeThread::DropLate(int64_t due) {
  bool bDropped = false;
  while (Queue.size() >= 2 && Queue[1]->Index <= due) {
    if (Spare.size() < AheadCount) Spare.push_back(std::move(Queue.front()));
    Queue.pop_front();
    bDropped = true;
  }
  return bDropped;
}

void VideoDecodeThread::Finish(std::string failure) {
  {
    std::lock_guard lock(Mutex);
    bEnded = true;
    Failure = std::move(failure);
  }
  FrameReady.notify_one();
}

void VideoDecodeThread::Run() {
  // An escaping exception would end the process; the game hears of it as a stream that ended.
  try {
    DecodeFrames();
  } catch (const std::exception& error) {
    Finish(error.what());
  }
}

void VideoDecodeThread::DecodeFrames() {
  std::unique_ptr<TheoraStream> stream = TheoraStream::Open(Bytes);
  if (!stream) {
    Finish("no Theora stream");
    return;
  }
  int64_t lastQueued = -1;
  for (;;) {
    int64_t target = 0;
    std::unique_ptr<DecodedVideoFrame> frame;
    {
      std::unique_lock lock(Mutex);
      WorkerWake.wait(lock, [&] { return IsStopping() || Queue.size() < AheadCount; });
      if (IsStopping()) return;
      target = Target;
      if (!Spare.empty()) {
        frame = std::move(Spare.back());
        Spare.pop_back();
      }
    }
    if (!frame) frame = std::make_unique<DecodedVideoFrame>();
    // Ahead of the game this decodes the next frame; behind it, from the last key frame due on
    // to the frame due, checking between frames whether the playback is being torn down.
    stream->SkipTowards(target);
    bool bMore = stream->DecodeNextFrame();
    while (bMore && stream->GetFrameIndex() < target && !IsStopping()) bMore = stream->DecodeNextFrame();
    if (IsStopping()) return;
    const bool bNewFrame = stream->GetFrameIndex() > lastQueued;
    if (bNewFrame) {
      frame->CopyFrom(stream->GetPlanes());
      frame->Index = lastQueued = stream->GetFrameIndex();
      frame->Serial = stream->GetFrameSerial();
    }
    {
      std::lock_guard lock(Mutex);
      if (bNewFrame) Queue.push_back(std::move(frame));
    }
    FrameReady.notify_one();
    if (!bMore) {
      Finish({});
      return;
    }
  }
}

}  // namespace platform
