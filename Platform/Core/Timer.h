#pragma once

#include <functional>

#include "Platform/Core/Node.h"

namespace platform {

// A one-shot countdown owned by its parent: it only runs while in the tree and dies with its owner.
class Timer : public Node {
 public:
  explicit Timer(std::string name = "Timer", double waitTime = 1.0) : Node(std::move(name)), WaitTime(waitTime) {}

  double GetWaitTime() const { return WaitTime; }
  void SetWaitTime(double seconds) { WaitTime = seconds; }
  // (Re)starts the countdown; a positive argument replaces the wait time first.
  void Start(double seconds = -1.0);
  void Stop() { bRunning = false; }
  bool IsStopped() const { return !bRunning; }
  double GetTimeLeft() const { return bRunning ? TimeLeft : 0.0; }
  void SetOnTimeout(std::function<void()> onTimeout) { OnTimeout = std::move(onTimeout); }

 protected:
  void EnterTree() override;
  void ExitTree() override;

 private:
  friend class SceneTree;
  void Advance(double delta);

  double WaitTime;
  double TimeLeft = 0.0;
  uint64_t StartFrame = 0;
  bool bRunning = false;
  std::function<void()> OnTimeout;
};

}  // namespace platform
