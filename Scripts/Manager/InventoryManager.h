#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Manager/BaseManager.h"
#include "Platform/Core/Variant.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"
#include "Scripts/Manager/SaveStore/SaveStore.h"

// The whole saved state of the game: the main store (progress, inventory, album), the puzzle
// store (partial puzzle states) and the configuration store, one file each in the user data
// folder. Construction reads all three and creates or repairs whatever is missing or damaged, so
// every later reader finds complete stores. Each change is written at once unless autosave is
// switched off for a batch. A store whose write failed (a full disk) is written again every
// second until it is on disk, at the process's end, and by the next level's manager when its own
// level went first.
class InventoryManager : public BaseManager {
 public:
  static constexpr double RetryInterval = 1.0;

  InventoryManager();

  platform::Variant GetValueFromMain(std::string_view Key) const { return MainInventory.Get(Key); }
  platform::Variant GetValueFromPuzzle(std::string_view Key) const { return PuzzleInventory.Get(Key); }
  platform::Variant GetValueFromConfig(std::string_view Key) const { return ConfigInventory.Get(Key); }
  // A real that is NaN or infinite is refused with an error line; nothing changes.
  void SetValueInMain(std::string_view Key, platform::Variant Val);
  void SetValueInPuzzle(std::string_view Key, platform::Variant Val);
  void SetValueInConfig(std::string_view Key, platform::Variant Val);

  // True when the main value of the key equals one of the values (an absent key equals null).
  bool IsKeyEqualToAnyValuesFromMain(std::string_view Key, const std::vector<platform::Variant>& Values) const;
  // The inventory slot "Item<Index>"; null when absent. The list may grow past the first 24.
  platform::Variant GetItemAtIndex(int64_t Index) const;

  std::string GetLanguage() const;
  bool IsColorBlindEnable() const;
  // A font file under "Assets/Fonts/", or "default" for the text component's own font.
  std::string GetFontForCurrentLanguage(bool bUseDynamicFont = true) const;
  std::string GetFontForLanguage(std::string_view Language, bool bUseDynamicFont = true) const;

  void DisableAutosave() { bAutoSave = false; }
  void EnableAutosave();
  bool IsAutosaveEnabled() const { return bAutoSave; }
  // Writes every store changed since its file was last written.
  void SaveToDisk();

  // Starting values for the main and puzzle stores (and the configuration defaults when asked),
  // written at once whatever the autosave flag says.
  void ResetGame(bool bShouldResetConfigFiles = false);

  void ReadMainInventoryFromDisk(bool ShouldStopOnFail = false);
  void ReadPuzzleInventoryFromDisk(bool ShouldStopOnFail = false);
  void ReadConfigInventoryFromDisk(bool ShouldStopOnFail = false);

  // Put the starting values into one store and mark it changed; they write nothing themselves.
  void ResetMainInventory();
  void ResetPuzzleInventory();
  void SetConfigValues();

  const SaveDictionary& GetMainInventory() const { return MainInventory.GetValues(); }
  const SaveDictionary& GetPuzzleInventory() const { return PuzzleInventory.GetValues(); }
  const SaveDictionary& GetConfigInventory() const { return ConfigInventory.GetValues(); }

  // Hands the stores still unwritten over to the next level's manager.
  void ExitTree() override;
  // Runs only while a write fails: tries the failing stores again every second.
  void Process(double Delta) override;

 private:
  static constexpr double RetryTolerance = 1e-9;  // sixty steps of 1/60 s are one second

  std::array<SaveStore*, 3> Stores() { return {&MainInventory, &PuzzleInventory, &ConfigInventory}; }
  // Processes, the next try a second away, while a store's write fails; not otherwise.
  void RetryWhileAWriteFails();
  // Reads one store; on a missing or damaged file runs the repair and reads once more without
  // repairing, so a second failure can never start another reset. True when the file was read.
  bool ReadStore(SaveStore& Store, std::string_view Caller, bool ShouldStopOnFail,
                 const std::function<void()>& RepairMissing, const std::function<void()>& RepairDamaged);
  void SetValueIn(SaveStore& Store, std::string_view Key, platform::Variant Val, std::string_view Caller);
  void RemoveAlbumScreenshots();
  void RepairConfigLanguage();

  SaveStore MainInventory{"MainInventory.save"};
  SaveStore PuzzleInventory{"PuzzleInventory.save"};
  SaveStore ConfigInventory{"ConfigInventory.save"};
  bool bAutoSave = true;
  double UntilRetry = RetryInterval;
};
