#pragma once

#include <functional>

#include "Platform/Core/Object.h"

namespace platform {

// The end of the process, however it comes: the frame loop's normal end (a closed window, a quit
// signal) or a lost display. Its listeners write what must not be lost; they are held weakly,
// like the window's resize listeners, so a freed owner is never called.
class ProcessEnd {
 public:
  // Half a second leaves the loop its frame and the writes, and still ends a signalled process
  // well within a second.
  static constexpr long QuitSignalGraceMicroseconds = 500'000;

  static void AddListener(const Object* owner, std::function<void()> onEnd);
  // Runs every listener whose owner lives, on the game thread.
  static void RunListeners();

  // From here on SIGTERM and SIGINT ask the frame loop to end (QuitSignal). A process whose loop
  // does not end it within the grace (a loop that is stuck, or not running yet) leaves at once
  // with code 128 + the signal, the code a shell gives a process that signal killed.
  static void CatchQuitSignals();
  // The quit signal caught, 0 while none came.
  static int QuitSignal();
};

}  // namespace platform
