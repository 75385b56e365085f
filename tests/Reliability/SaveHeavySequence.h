#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Core/Variant.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"

class InventoryManager;

// The save-heavy sequence of the kill test: cycles of calls on the inventory manager, as the
// game makes them (a reset, takes and removals of items, puzzle batches, settings changes, scene
// changes). Every value a call sets follows from the call's place in the sequence alone, never
// from what the stores hold, so that
//  - a call interrupted by a crash can simply be played again, and
//  - the state of the three stores before and after any call is known without any file.
// Each cycle starts with a reset of the main and puzzle stores and changes the same
// configuration keys, so the state at a cycle's start follows from the cycle before alone.
namespace SaveHeavy {

enum class StoreKind { Main, Puzzle, Config };
inline constexpr StoreKind AllStores[] = {StoreKind::Main, StoreKind::Puzzle, StoreKind::Config};
const char* NameOf(StoreKind Store);

struct Change {
  StoreKind Store = StoreKind::Main;
  std::string Key;
  platform::Variant Val;
};

struct Call {
  enum class Kind {
    Set,        // one setter with autosave on: one write
    Batch,      // setters between DisableAutosave and EnableAutosave: one write per store touched
    ResetGame,  // ResetGame(false): writes the main and the puzzle store
  };
  Kind CallKind = Kind::Set;
  std::string Name;  // what the game does with it, for reports
  std::vector<Change> Changes;
};

struct Position {
  int64_t Cycle = 0;
  int Index = 0;
  bool operator==(const Position&) const = default;
};

int CallsPerCycle();
Call CallAt(Position At);
Position Next(Position At);
std::string ToText(Position At);  // "<cycle> <index>", the form of a progress line

struct Stores {
  SaveDictionary Main;
  SaveDictionary Puzzle;
  SaveDictionary Config;
  SaveDictionary& Of(StoreKind Store);
  const SaveDictionary& Of(StoreKind Store) const;
};

// What a first start in an empty folder leaves, with the system locale "C".
Stores FirstStart();
// The stores just before the call at that place.
Stores Before(Position At);
// What the call does to the stores (the model the checker compares the files with).
void Apply(const Call& Made, Stores& Values);
// The call made on a real manager.
void Play(const Call& Made, InventoryManager& Manager);

}  // namespace SaveHeavy
