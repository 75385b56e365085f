#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "Platform/Core/Input.h"
#include "Platform/Core/Variant.h"

union SDL_Event;

namespace platform {

class SceneTree;

// Turns SDL's events into the game's: mouse and touch input in window pixels (SDL's touch
// coordinates are fractions of the window), key presses, window size changes and the quit request.
// Mouse events SDL makes up from touches, and touches it makes up from the mouse, are dropped,
// so one press never arrives twice.
class SdlEventPump {
 public:
  // Drains SDL's queue: input goes to the tree, a quit request stops it, and the last size
  // change of the batch reaches the resize listeners after the input, before the frame steps.
  void Poll(SceneTree& tree);

  // One SDL event as zero or more input events (a wheel step is a press and a release).
  std::vector<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize, Vec2 mousePosition);
  // The new window size when the event reports one.
  static std::optional<Vec2i> ResizeOf(const SDL_Event& event);

 private:
  // Touch fingers get small indices (0 for the first finger down) for as long as they are down.
  int FingerIndex(int64_t fingerId, bool bAllocate);
  void ReleaseFinger(int64_t fingerId);

  std::vector<int64_t> Fingers;  // by index; -1 marks a free slot
};

}  // namespace platform
