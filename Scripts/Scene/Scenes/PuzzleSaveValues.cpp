#include "Scripts/Scene/Scenes/PuzzleSaveValues.h"

#include <cstdint>
#include <utility>

#include "Platform/Core/Log.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Manager/InventoryManager.h"

namespace PuzzleSaveValues {

std::string KeyFor(std::string_view Prefix, int Number) { return std::string(Prefix) + std::to_string(Number); }

SavedPuzzleValues StartingLayout(const std::vector<int>& StartValues, std::string BadKey) {
  return {StartValues, std::move(BadKey)};
}

SavedPuzzleValues ReadIntegers(const SaveDictionary& PuzzleStore, std::string_view Prefix,
                               const std::vector<int>& StartValues, int Min, int Max,
                               std::optional<int> MissingValue) {
  SavedPuzzleValues Saved;
  Saved.Values.reserve(StartValues.size());
  for (size_t Index = 0; Index < StartValues.size(); ++Index) {
    std::string Key = KeyFor(Prefix, static_cast<int>(Index) + 1);
    const platform::Variant Stored = PuzzleStore.Get(Key);
    if (Stored.IsNull() && MissingValue) {
      Saved.Values.push_back(*MissingValue);
      continue;
    }
    // Only whole numbers are ever written; a real or a text means the file was changed by hand.
    if (!Stored.IsInt() || Stored.AsInt() < Min || Stored.AsInt() > Max) {
      return StartingLayout(StartValues, std::move(Key));
    }
    Saved.Values.push_back(static_cast<int>(Stored.AsInt()));
  }
  return Saved;
}

void LogIfStartingLayout(const SavedPuzzleValues& Saved, const SaveDictionary& PuzzleStore,
                         std::string_view SceneName) {
  if (!Saved.IsStartingLayout()) return;
  platform::Log::Line("ERROR: Saved value " + PuzzleStore.Get(Saved.BadKey).ToDisplayString() + " of " +
                      Saved.BadKey + " cannot be used in " + std::string(SceneName) +
                      ", which starts from its starting layout");
}

void WriteIntegers(InventoryManager& Store, std::string_view Prefix, const std::vector<int>& Values) {
  const bool bWasSavingEachChange = Store.IsAutosaveEnabled();
  Store.DisableAutosave();
  for (size_t Index = 0; Index < Values.size(); ++Index) {
    Store.SetValueInPuzzle(KeyFor(Prefix, static_cast<int>(Index) + 1), Values[Index]);
  }
  if (bWasSavingEachChange) Store.EnableAutosave();
}

}  // namespace PuzzleSaveValues
