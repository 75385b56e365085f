/*
 * Keeps the held state and last position of touch fingers and mouse buttons, and turns that record
 * into matching release events.
 */
#include "Platform/Core/HeldPointers.h"

namespace platform {

namespace {

// The width of ButtonsDown, which keeps the shifts below in range.
constexpr int ButtonBits = 32;

}  // namespace

void HeldPointers::Note(const InputEvent& event) {
  if (event.IsTouch()) {
    if (event.Finger < 0 || event.Finger >= FollowedFingers) return;
    const auto finger = static_cast<size_t>(event.Finger);
    FingerAt[finger] = event.Position;
    if (event.IsPress()) FingerDown[finger] = true;
    if (event.IsRelease()) FingerDown[finger] = false;
  } else if (event.IsMouse()) {
    // Stored before the button check, since motion events carry button 0 and would otherwise be
    // lost.
    MouseAt = event.Position;
    if (event.Button <= 0 || event.Button >= ButtonBits) return;
    const uint32_t bit = 1u << event.Button;
    if (event.IsPress()) ButtonsDown |= bit;
    if (event.IsRelease()) ButtonsDown &= ~bit;
  }
}

// The record itself stays unchanged; pointers count as held until these events are passed to Note.
std::vector<InputEvent> HeldPointers::Releases() const {
  std::vector<InputEvent> releases;
  for (int finger = 0; finger < FollowedFingers; ++finger) {
    if (!FingerDown[static_cast<size_t>(finger)]) continue;
    releases.push_back(InputEvent::Touch(InputKind::TouchRelease, FingerAt[static_cast<size_t>(finger)], finger));
  }
  for (int button = 1; button < ButtonBits; ++button) {
    if ((ButtonsDown & (1u << button)) == 0) continue;
    releases.push_back(InputEvent::Mouse(InputKind::MouseRelease, MouseAt, button));
  }
  return releases;
}

}  // namespace platform
