#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Platform/Core/Input.h"

namespace platform {

// The pointers that are down, as the delivered input tells: each touch finger and each mouse
// button, with where each was last. A window that loses the pointer never sends their releases,
// so the tree makes them from this record.
class HeldPointers {
 public:
  // Fingers beyond these are not followed; the event pump gives the first finger down index 0.
  static constexpr int FollowedFingers = 10;

  // A press marks its pointer held, a release lets it go, a motion moves it.
  void Note(const InputEvent& event);
  // A release of each held pointer where it was last, fingers first, then the mouse's buttons.
  // Noted in turn, they let every pointer go.
  std::vector<InputEvent> Releases() const;

 private:
  std::array<bool, FollowedFingers> FingerDown{};
  std::array<Vec2, FollowedFingers> FingerAt{};
  uint32_t ButtonsDown = 0;  // bit n for mouse button n
  Vec2 MouseAt;
};

}  // namespace platform
