#include "Platform/Core/ProcessEnd.h"

#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <memory>
#include <vector>

namespace platform {

namespace {

struct EndListener {
  std::weak_ptr<void> Owner;
  std::function<void()> OnEnd;
};

std::vector<EndListener>& Listeners() {
  static std::vector<EndListener> listeners;
  return listeners;
}

// Read and written by signal handlers, so it must be lock-free.
std::atomic<int> CaughtSignal{0};
static_assert(std::atomic<int>::is_always_lock_free);

void OnGraceOver(int /*signal*/) { _exit(128 + CaughtSignal.load()); }

// Only async-signal-safe calls: the flag for the loop and the timer that ends the process if the
// loop never reads it. A second signal keeps the first one's deadline.
void OnQuitSignal(int signal) {
  int none = 0;
  if (!CaughtSignal.compare_exchange_strong(none, signal)) return;
  itimerval grace{};
  grace.it_value.tv_usec = ProcessEnd::QuitSignalGraceMicroseconds;
  setitimer(ITIMER_REAL, &grace, nullptr);
}

void Install(int signal, void (*handler)(int)) {
  struct sigaction action{};
  action.sa_handler = handler;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

void DropFreedListeners() {
  std::erase_if(Listeners(), [](const EndListener& l) { return l.Owner.expired(); });
}

}  // namespace

void ProcessEnd::AddListener(const Object* owner, std::function<void()> onEnd) {
  if (owner == nullptr || !onEnd) return;
  DropFreedListeners();  // every level adds its own; those of the levels gone go
  Listeners().push_back({owner->LifeToken(), std::move(onEnd)});
}

void ProcessEnd::RunListeners() {
  DropFreedListeners();
  const auto snapshot = Listeners();  // a listener may add listeners
  for (const EndListener& listener : snapshot) {
    if (!listener.Owner.expired()) listener.OnEnd();
  }
}

void ProcessEnd::CatchQuitSignals() {
  Install(SIGALRM, OnGraceOver);
  Install(SIGTERM, OnQuitSignal);
  Install(SIGINT, OnQuitSignal);
}

int ProcessEnd::QuitSignal() { return CaughtSignal.load(); }

}  // namespace platform
