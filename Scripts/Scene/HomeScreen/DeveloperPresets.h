#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Variant.h"

class InventoryManager;

// The saved states of progress that the home screen's developer window jumps to, one column per
// act. A preset starts from a reset game (the settings stay), so its writes name only what
// differs from the starting values.
using DeveloperPresetWrites = std::vector<std::pair<std::string, platform::Variant>>;

struct DeveloperPresetRow {
  // The row's component ID in the window, "act<act>_<row>".
  std::string RowID;
  std::string Label;
  // Written after the column's writes; a key written twice keeps the later value.
  DeveloperPresetWrites Writes;
};

struct DeveloperPresetColumn {
  std::string Title;
  DeveloperPresetWrites ActWrites;
  std::vector<DeveloperPresetRow> Rows;
};

// The four columns, Act 0 to Act 3, in display order.
const std::vector<DeveloperPresetColumn>& GetDeveloperPresetColumns();
// A column's title followed by its row labels.
std::vector<std::string> GetDeveloperPresetColumnTexts(size_t ColumnIndex);
// Null for an ID that names no row.
const DeveloperPresetRow* FindDeveloperPresetRow(std::string_view RowID);

// Resets the game and writes the row's state into the main store in one batch: "Starting" false,
// camera and album given, then the column's and the row's writes. False, touching nothing, for an
// ID that names no row.
bool ApplyDeveloperPreset(InventoryManager& Inventory, std::string_view RowID);
