#pragma once

#include <set>
#include <string>

// Plays every level of the game headless, and every location that has a script, and answers the
// asset paths the game asked for on the way. Run without an asset tree, so each lookup fails and
// the game takes the same paths a player without one would see.
namespace PlaceholderTree {

std::set<std::string> TourTheGame(const std::string& WorkFolder);

}  // namespace PlaceholderTree
