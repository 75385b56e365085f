/*
 * Advances the scene tree frame by frame, either by given deltas on the fake clock or by measured
 * ones in a paced loop. The cap and the measured rate are shared by all loops in the process.
 */
#include "Platform/Core/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "Platform/Core/Clock.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/ProcessEnd.h"

namespace platform {

namespace {

int MaxFps = 60;
double MeasuredFps = 0.0;

}  // namespace

void FrameLoop::SetMaxFps(int fps) { MaxFps = std::max(fps, 0); }
int FrameLoop::GetMaxFps() { return MaxFps; }
double FrameLoop::GetMeasuredFps() { return MeasuredFps; }

void FrameLoop::StepFixed(double delta) {
  // The clock moves first, so code run by the step already reads the new time.
  Clock::AdvanceFake(delta);
  Tree.Step(delta);
}

void FrameLoop::StepFrames(int frames, double delta) {
  for (int i = 0; i < frames; ++i) StepFixed(delta);
}

void FrameLoop::StepSeconds(double seconds, double delta) {
  // Tolerance so that 0.6 s at 1/60 s is 36 frames, not 37 through rounding.
  constexpr double epsilon = 1e-9;
  // Stepping 0.25 s by 0.1 gives 0.1, 0.1 and 0.05. The delta must be above zero, or the remainder
  // never shrinks.
  while (seconds > epsilon) {
    const double step = std::min(delta, seconds);
    StepFixed(step);
    seconds -= step;
  }
}

void FrameLoop::Run(const std::function<void()>& pollEvents, const std::function<void()>& draw) {
  using clock = std::chrono::steady_clock;
  auto last = clock::now();
  double fpsWindowStart = Clock::Seconds();
  int fpsFrames = 0;
  const auto ending = [this] { return Tree.IsQuitRequested() || ProcessEnd::QuitSignal() != 0; };
  while (!ending()) {
    const auto frameStart = clock::now();
    const double delta = std::min(std::chrono::duration<double>(frameStart - last).count(), MaxFrameDelta);
    last = frameStart;

    pollEvents();
    // Polling may bring the quit request; the frame is then neither stepped nor drawn.
    if (ending()) break;
    Tree.Step(delta);
    draw();

    ++fpsFrames;
    const double now = Clock::Seconds();
    if (now - fpsWindowStart >= 1.0) {
      // Divides by the true span, as a window rarely ends on exactly one second.
      MeasuredFps = fpsFrames / (now - fpsWindowStart);
      fpsWindowStart = now;
      fpsFrames = 0;
    }
    if (MaxFps > 0) {
      // Counted from the frame's start, so its work uses up part of the wait. A late frame does
      // not sleep.
      const auto frameEnd = frameStart + std::chrono::duration_cast<clock::duration>(std::chrono::duration<double>(1.0 / MaxFps));
      std::this_thread::sleep_until(frameEnd);
    }
  }
  if (const int signal = ProcessEnd::QuitSignal()) Log::Line("Quitting on signal " + std::to_string(signal));
  ProcessEnd::RunListeners();
}

}  // namespace platform
