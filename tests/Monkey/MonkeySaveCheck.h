#pragma once

#include <string>

class InventoryManager;

// The monkey's check of the save files in the user data folder, between two frames.
namespace Monkey {

// Each of the three files must read back through the store's own reader, hold exactly what the
// running game's store holds (when the game is given and autosaves), and start a new inventory
// manager, as the next start of the game would, without any repair or warning. Empty when all
// holds; otherwise what failed first. Captured log lines are cleared before and after.
std::string CheckSaveFiles(const InventoryManager* Running);

}  // namespace Monkey
