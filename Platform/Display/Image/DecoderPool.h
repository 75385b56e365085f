#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Display/Image/Image.h"

namespace platform {

// Worker threads that turn the encoded bytes of pictures into pixels. A worker runs only the
// codec's decoding, a pure function of the bytes it was handed; the result waits in its job until
// the game thread takes it. Workers never see a node, a texture or the log.
//
// While a pool exists it is the process's pool (`Current`): asset textures decode on it. Jobs
// belong to whoever will take their result; a job nobody holds any more is skipped, so a level
// torn down leaves at most the decodes already in a worker's hands, whose results are dropped.
class DecoderPool {
 public:
  class Job;
  using Ticket = std::shared_ptr<Job>;

  // Becomes the current pool when there is none. With no workers every job is decoded by whoever
  // takes it, which holds decodes back for as long as a test needs.
  explicit DecoderPool(int workerCount);
  // Joins every worker; jobs not started stay queued and are decoded by whoever takes them.
  ~DecoderPool();
  DecoderPool(const DecoderPool&) = delete;
  DecoderPool& operator=(const DecoderPool&) = delete;

  static DecoderPool* Current();
  // The workers for this machine: a few, leaving the game thread a core of its own.
  static int DefaultWorkerCount();

  Ticket Submit(std::string bytes);
  int GetWorkerCount() const { return static_cast<int>(Workers.size()); }

  // The decoded picture, waiting for the worker that is decoding it; a job that no worker has
  // started is decoded on the calling thread. Nullopt when the bytes do not decode, or when the
  // result was taken before.
  static std::optional<Image> Take(const Ticket& job);
  // True once the result waits (or was taken): Take will not wait.
  static bool IsFinished(const Ticket& job);
  // Waits at most the timeout for the worker decoding the job, so that the caller can do other
  // work meanwhile; a job that no worker has started is decoded on the calling thread at once.
  // True once the result waits.
  static bool WaitFor(const Ticket& job, std::chrono::microseconds timeout);

 private:
  void RunWorker();

  std::mutex QueueMutex;
  std::condition_variable QueueChanged;
  std::deque<std::weak_ptr<Job>> Queue;
  bool bStopping = false;
  std::vector<std::thread> Workers;
};

}  // namespace platform
