/*
 * Checks the save files in two passes and returns the first problem as text, or an empty string.
 * The first pass reads each file through SaveStore and, when the running game is given and
 * autosaves, compares the values with that game's own inventories. The second builds a throwaway
 * InventoryManager over the same files and scans the captured log for warnings and errors, so it
 * is reached only once the files read back.
 */
#include "tests/Monkey/MonkeySaveCheck.h"

#include <array>

#include "Platform/Core/Log.h"
#include "Scripts/Manager/InventoryManager.h"
#include "Scripts/Manager/SaveStore/SaveStore.h"

namespace Monkey {

namespace {

const char* OutcomeName(SaveStore::ReadOutcome Outcome) {
  switch (Outcome) {
    case SaveStore::ReadOutcome::Loaded: return "loaded";
    case SaveStore::ReadOutcome::Missing: return "missing";
    case SaveStore::ReadOutcome::Empty: return "empty";
    case SaveStore::ReadOutcome::Unreadable: return "unreadable";
  }
  return "?";
}

// The game's entries are walked first, so a missing or different key is named before one that only
// the disk holds.
std::string FirstDifference(const SaveDictionary& OnDisk, const SaveDictionary& InGame) {
  for (const auto& [Key, Val] : InGame.GetEntries()) {
    if (!OnDisk.Contains(Key)) return "no key " + Key + " (the game holds " + Val.ToDisplayString() + ")";
    if (!(OnDisk.Get(Key) == Val)) {
      return Key + " is " + OnDisk.Get(Key).ToDisplayString() + ", the game holds " + Val.ToDisplayString();
    }
  }
  for (const std::string& Key : OnDisk.GetKeys()) {
    if (!InGame.Contains(Key)) return "key " + Key + " that the game does not hold";
  }
  return "the same values";
}

}  // namespace

std::string CheckSaveFiles(const InventoryManager* Running) {
  struct File {
    const char* Name;
    const SaveDictionary* InGame;
  };
  // With autosave off the game may hold values it has not written, so the files then only have to
  // be readable.
  const bool bCompare = Running != nullptr && Running->IsAutosaveEnabled();
  const std::array<File, 3> Files = {{
      {"MainInventory.save", bCompare ? &Running->GetMainInventory() : nullptr},
      {"PuzzleInventory.save", bCompare ? &Running->GetPuzzleInventory() : nullptr},
      {"ConfigInventory.save", bCompare ? &Running->GetConfigInventory() : nullptr},
  }};
  for (const File& Each : Files) {
    SaveStore Read(Each.Name);
    const SaveStore::ReadOutcome Outcome = Read.ReadFromDisk();
    if (Outcome != SaveStore::ReadOutcome::Loaded) {
      return std::string(Each.Name) + " does not read back (" + OutcomeName(Outcome) + ")";
    }
    if (Each.InGame != nullptr && !(Read.GetValues() == *Each.InGame)) {
      return std::string(Each.Name) +
             " differs from the running game: " + FirstDifference(Read.GetValues(), *Each.InGame);
    }
  }

  // The next start of the game reads the files with its own repairs; it must need none.
  platform::Log::ClearCaptured();
  { const InventoryManager NextStart; }
  std::string Problem;
  for (const std::string& Line : platform::Log::Captured()) {
    // Searching backwards from position 0 can match only at the start of the line, so a line that
    // merely mentions an error further on does not count.
    if (Line.rfind("WARNING", 0) == 0 || Line.rfind("ERROR", 0) == 0) {
      Problem = "a new start of the game repairs the save files: " + Line;
      break;
    }
  }
  platform::Log::ClearCaptured();
  return Problem;
}

}  // namespace Monkey
