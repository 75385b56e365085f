#pragma once

#include <cstdint>
#include <vector>

#include "Platform/Core/Input.h"
#include "Platform/Core/Variant.h"

union SDL_Event;

namespace platform {

class SceneTree;

// Turns SDL's events into the game's: mouse and touch input in window pixels (SDL's touch
// coordinates are fractions of the window), key presses and the quit request; and it tells the
// game of each change of the window's real size.
// Mouse events SDL makes up from touches, and touches it makes up from the mouse, are dropped,
// so one press never arrives twice. When the window loses the pointer (focus lost, hidden or
// minimised), every pointer still down is released where it was last and the fingers start
// afresh.
class SdlEventPump {
 public:
  // Drains SDL's queue: input goes to the tree and a quit request stops it; then a change of the
  // window's real size reaches the resize listeners, before the frame steps, and link openers
  // that have ended are heard.
  void Poll(SceneTree& tree);

  // One SDL event as zero or more input events (a wheel step is a press and a release).
  std::vector<InputEvent> Translate(const SDL_Event& event, Vec2 windowSize, Vec2 mousePosition);

 private:
  // The size a touch event's fractions are of.
  static Vec2 TouchScale(const SDL_Event& event);
  // Touch fingers get small indices (0 for the first finger down) for as long as they are down.
  int FingerIndex(int64_t fingerId, bool bAllocate);
  void ReleaseFinger(int64_t fingerId);

  std::vector<int64_t> Fingers;  // by index; -1 marks a free slot
};

}  // namespace platform
