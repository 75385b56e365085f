#pragma once

#include <string>
#include <string_view>
#include <vector>

// The home screen's hidden developer window: the unlock sequence and the window's parts. The
// window itself is built on HomeScreenScene (DeveloperWindow.cpp).
namespace DeveloperWindow {

// The unlock sequence, a setting of the build (RANGER_DEVELOPER_UNLOCK_SEQUENCE): twelve taps
// of the corner areas "1" (top left), "2" (top right) and "3" (bottom left), one character each.
std::string_view GetUnlockSequence();

// Every component ID of the open window, in the order of creation.
std::vector<std::string> GetComponentIDs();

}  // namespace DeveloperWindow
