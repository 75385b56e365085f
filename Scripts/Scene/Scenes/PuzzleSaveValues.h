#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Core/Math.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"

class InventoryManager;

// A puzzle's partial state as read back from the puzzle store. The save file may have been
// edited or damaged, so nothing read back is trusted: a puzzle either gets every one of its
// stored values, each usable as it stands, or its whole starting layout.
struct SavedPuzzleValues {
  std::vector<int> Values;
  // Empty when the stored values are used; otherwise the first key whose value is not usable,
  // and Values holds the starting layout.
  std::string BadKey;

  bool IsStartingLayout() const { return !BadKey.empty(); }
};

namespace PuzzleSaveValues {

// The key of the value numbered Number.
std::string KeyFor(std::string_view Prefix, int Number);

// The integers of the keys "<Prefix><FirstNumber>" onwards, one per starting value, each from Min
// to Max. A key that is absent (or null) reads as MissingValue when one is given and is not usable
// otherwise; any other kind of value is never usable.
SavedPuzzleValues ReadIntegers(const SaveDictionary& PuzzleStore, std::string_view Prefix,
                               const std::vector<int>& StartValues, int Min, int Max,
                               std::optional<int> MissingValue = std::nullopt, int FirstNumber = 1);

// The same values with the starting layout, blaming the key.
SavedPuzzleValues StartingLayout(const std::vector<int>& StartValues, std::string BadKey);

// One line naming the key and the value found there, when the starting layout was taken.
void LogIfStartingLayout(const SavedPuzzleValues& Saved, const SaveDictionary& PuzzleStore,
                         std::string_view SceneName);

// A point stored as the text "x,y" (or with another separator): two finite reals, nothing else
// (no blanks, no third part).
std::optional<platform::Vec2> ParsePointText(std::string_view Text, char Separator = ',');
// The text that ParsePointText reads back as the same two numbers, in its shortest form.
std::string PointText(platform::Vec2 Point, char Separator = ',');

// Writes "<Prefix><FirstNumber>" onwards in one batch, so the puzzle file is written once. Inside
// a batch already under way the file is left for that batch to write.
void WriteIntegers(InventoryManager& Store, std::string_view Prefix, const std::vector<int>& Values,
                   int FirstNumber = 1);

}  // namespace PuzzleSaveValues
