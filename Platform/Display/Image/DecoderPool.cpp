#include "Platform/Display/Image/DecoderPool.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <utility>

namespace platform {

class DecoderPool::Job {
 public:
  explicit Job(std::string bytes) : Bytes(std::move(bytes)) {}

  // Moves the bytes out for decoding when nobody has started the job yet.
  std::optional<std::string> Claim() {
    std::lock_guard lock(Mutex);
    if (State != Stage::Queued) return std::nullopt;
    State = Stage::Decoding;
    return std::move(Bytes);
  }

  void Finish(std::optional<Image> result) {
    {
      std::lock_guard lock(Mutex);
      Result = std::move(result);
      State = Stage::Finished;
    }
    Finished.notify_all();
  }

  std::optional<Image> Take() {
    DecodeUnlessStarted();
    std::unique_lock lock(Mutex);
    Finished.wait(lock, [&] { return IsDone(); });
    State = Stage::Taken;
    return std::exchange(Result, std::nullopt);
  }

  bool WaitFor(std::chrono::microseconds timeout) {
    DecodeUnlessStarted();
    std::unique_lock lock(Mutex);
    return Finished.wait_for(lock, timeout, [&] { return IsDone(); });
  }

  bool IsFinished() {
    std::lock_guard lock(Mutex);
    return IsDone();
  }

 private:
  enum class Stage { Queued, Decoding, Finished, Taken };

  bool IsDone() const { return State == Stage::Finished || State == Stage::Taken; }
  void DecodeUnlessStarted() {
    if (std::optional<std::string> bytes = Claim()) Finish(ImageCodec::DecodeBytes(*bytes));
  }

  std::mutex Mutex;
  std::condition_variable Finished;
  Stage State = Stage::Queued;
  std::string Bytes;
  std::optional<Image> Result;
};

namespace {

std::atomic<DecoderPool*> CurrentPool{nullptr};

// Under ThreadSanitizer or AddressSanitizer the heap is the sanitizer's own and glibc's is never
// set up; trimming it from two idle workers at once races in glibc's lazy set-up and can crash.
#if defined(__SANITIZE_THREAD__) || defined(__SANITIZE_ADDRESS__)
void ReturnFreedPages() {}
#else
void ReturnFreedPages() { malloc_trim(0); }
#endif

}  // namespace

DecoderPool::DecoderPool(int workerCount) {
  // The codec's one-time set-up runs here, before any worker can race for it.
  ImageCodec::Prepare();
  DecoderPool* none = nullptr;
  CurrentPool.compare_exchange_strong(none, this);
  for (int index = 0; index < workerCount; ++index) Workers.emplace_back([this] { RunWorker(); });
}

DecoderPool::~DecoderPool() {
  {
    std::lock_guard lock(QueueMutex);
    bStopping = true;
  }
  QueueChanged.notify_all();
  for (std::thread& worker : Workers) worker.join();
  DecoderPool* self = this;
  CurrentPool.compare_exchange_strong(self, nullptr);
}

DecoderPool* DecoderPool::Current() { return CurrentPool.load(); }

int DecoderPool::DefaultWorkerCount() {
  // A location's largest picture bounds its decode whatever the count; four workers take the
  // rest alongside it.
  const int cores = static_cast<int>(std::thread::hardware_concurrency());
  return std::clamp(cores - 1, 1, 4);
}

DecoderPool::Ticket DecoderPool::Submit(std::string bytes) {
  auto job = std::make_shared<Job>(std::move(bytes));
  {
    std::lock_guard lock(QueueMutex);
    Queue.push_back(job);
  }
  QueueChanged.notify_one();
  return job;
}

std::optional<Image> DecoderPool::Take(const Ticket& job) { return job ? job->Take() : std::nullopt; }

bool DecoderPool::IsFinished(const Ticket& job) { return job && job->IsFinished(); }

bool DecoderPool::WaitFor(const Ticket& job, std::chrono::microseconds timeout) {
  return job && job->WaitFor(timeout);
}

void DecoderPool::RunWorker() {
  bool bDecodedSinceIdle = false;
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(QueueMutex);
      if (Queue.empty() && bDecodedSinceIdle) {
        // A location's decodes leave their file bytes and the decoder's buffers freed in the
        // workers' heaps; give those pages back once the work has run out.
        lock.unlock();
        ReturnFreedPages();
        bDecodedSinceIdle = false;
        lock.lock();
      }
      QueueChanged.wait(lock, [&] { return bStopping || !Queue.empty(); });
      if (bStopping) break;
      job = Queue.front().lock();
      Queue.pop_front();
    }
    if (!job) continue;  // its owner is gone
    if (std::optional<std::string> bytes = job->Claim()) {
      job->Finish(ImageCodec::DecodeBytes(*bytes));
      bDecodedSinceIdle = true;
    }
  }
  ImageCodec::FinishThread();
}

}  // namespace platform
