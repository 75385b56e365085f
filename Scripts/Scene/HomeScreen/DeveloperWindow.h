#pragma once

#include <string>
#include <string_view>
#include <vector>

// The home screen's hidden developer window: the unlock sequence and the window's parts. The
// window itself is built on HomeScreenScene (DeveloperWindow.cpp).
namespace DeveloperWindow {

// A setting of the build: twelve taps of the corner areas "1" (top left), "2" (top right) and
// "3" (bottom left), one character each. A build may pass its own sequence.
#ifdef RANGER_DEVELOPER_UNLOCK_SEQUENCE
inline constexpr std::string_view UnlockSequence = RANGER_DEVELOPER_UNLOCK_SEQUENCE;
#else
inline constexpr std::string_view UnlockSequence = "333222111333";
#endif

constexpr bool IsValidUnlockSequence(std::string_view Sequence) {
  if (Sequence.size() != 12) return false;
  for (const char Corner : Sequence) {
    if (Corner < '1' || Corner > '3') return false;
  }
  return true;
}
static_assert(IsValidUnlockSequence(UnlockSequence), "the unlock sequence is twelve taps of corners 1 to 3");

// Every component ID of the open window, in the order of creation.
std::vector<std::string> GetComponentIDs();

}  // namespace DeveloperWindow
