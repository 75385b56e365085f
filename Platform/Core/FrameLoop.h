#pragma once

#include <functional>

#include "Platform/Core/SceneTree.h"

namespace platform {

// Drives the scene tree: the real loop paces frames to the frame-rate cap; tests step it with a
// fixed delta on the fake clock. The cap belongs to the process and survives level changes.
class FrameLoop {
 public:
  // A long stall (a debugger, a slow disk) must not turn into one giant step.
  static constexpr double MaxFrameDelta = 0.25;

  explicit FrameLoop(SceneTree& tree) : Tree(tree) {}

  static void SetMaxFps(int fps);  // 0: uncapped
  static int GetMaxFps();
  static double GetMeasuredFps();

  // One frame on the fake clock: the clock moves by `delta`, then the tree steps.
  void StepFixed(double delta);
  void StepFrames(int frames, double delta);
  // Steps fixed frames until `seconds` have passed (the last frame may be shorter).
  void StepSeconds(double seconds, double delta);

  // The real loop, until the tree asks to quit or a quit signal came: poll events, step with the
  // measured delta, draw, then sleep to the cap. Its end runs the process-end listeners.
  void Run(const std::function<void()>& pollEvents, const std::function<void()>& draw);

 private:
  SceneTree& Tree;
};

}  // namespace platform
