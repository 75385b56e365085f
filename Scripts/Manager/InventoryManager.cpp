/*
 * Loads, changes and writes the three save stores and answers questions about their values. A
 * change goes through SetValueIn into a store's memory and, with autosave on, straight on to
 * SaveToDisk, which writes the outdated stores and then decides whether Process must run to retry
 * a failed write. Loading goes through ReadStore, which receives each store's repairs as
 * callbacks; these use the same reset and save methods.
 */
#include "Scripts/Manager/InventoryManager.h"

#include <algorithm>

#include "Platform/Core/Log.h"
#include "Platform/Core/ProcessEnd.h"
#include "Platform/Core/Translation.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/SaveStore/ScreenshotFiles.h"
#include "Scripts/Manager/SaveStore/StartingValues.h"

using platform::Log;
using platform::Variant;

// The main store is read first. Its repair resets and writes all three stores, so the two later
// reads go over what that repair left on disk.
InventoryManager::InventoryManager() : BaseManager("InventoryManager") {
  for (const SaveStore* Store : Stores()) platform::UserData::RemoveStaleTemporaries(Store->GetFileName());
  ReadMainInventoryFromDisk();
  ReadPuzzleInventoryFromDisk();
  ReadConfigInventoryFromDisk();
  RetryWhileAWriteFails();
  platform::ProcessEnd::AddListener(this, [this] { SaveToDisk(); });
}

void InventoryManager::ExitTree() {
  for (const SaveStore* Store : Stores()) Store->HandOverIfUnwritten();
}

void InventoryManager::Process(double Delta) {
  UntilRetry -= Delta;
  // Sixty subtractions of 1/60 from 1.0 may leave a tiny rest instead of 0. Without the tolerance
  // the retry would then slip to the sixty-first frame.
  if (UntilRetry > RetryTolerance) return;
  for (SaveStore* Store : Stores()) {
    // A store that is merely outdated because autosave is off is passed over, so a retry for
    // another store does not write its unfinished batch.
    if (Store->IsWriteFailing()) Store->SaveIfOutdated();
  }
  RetryWhileAWriteFails();
}

// SaveToDisk and Process end here, having just tried the failing stores, so the countdown restarts
// at a full second. When no write is failing, processing is switched off.
void InventoryManager::RetryWhileAWriteFails() {
  UntilRetry = RetryInterval;
  SetProcess(std::ranges::any_of(Stores(), &SaveStore::IsWriteFailing));
}

void InventoryManager::SetValueIn(SaveStore& Store, std::string_view Key, Variant Val, std::string_view Caller) {
  if (!Store.Set(Key, std::move(Val))) {
    Log::Line("ERROR: Refusing a real that is not finite for key " + std::string(Key) + " (" + std::string(Caller) + ")");
    return;
  }
  if (bAutoSave) SaveToDisk();
}

void InventoryManager::SetValueInMain(std::string_view Key, Variant Val) {
  SetValueIn(MainInventory, Key, std::move(Val), "SetValueInMain");
}

void InventoryManager::SetValueInPuzzle(std::string_view Key, Variant Val) {
  SetValueIn(PuzzleInventory, Key, std::move(Val), "SetValueInPuzzle");
}

void InventoryManager::SetValueInConfig(std::string_view Key, Variant Val) {
  SetValueIn(ConfigInventory, Key, std::move(Val), "SetValueInConfig");
}

bool InventoryManager::IsKeyEqualToAnyValuesFromMain(std::string_view Key, const std::vector<Variant>& Values) const {
  const Variant Stored = GetValueFromMain(Key);
  for (const Variant& Each : Values) {
    if (Each == Stored) return true;
  }
  return false;
}

Variant InventoryManager::GetItemAtIndex(int64_t Index) const {
  if (Index < 0) {
    Log::Line("ERROR: Negative index " + std::to_string(Index) + " (GetItemAtIndex)");
    return {};
  }
  return GetValueFromMain("Item" + std::to_string(Index));
}

std::string InventoryManager::GetLanguage() const {
  return GetValueFromConfig("Language").AsString();
}

bool InventoryManager::IsColorBlindEnable() const {
  return GetValueFromConfig("ColorBlindMode").AsBool();
}

std::string InventoryManager::GetFontForCurrentLanguage(bool bUseDynamicFont) const {
  const std::string Language = GetLanguage();
  if (!StartingValues::IsLanguageName(Language)) {
    Log::Line("WARNING: " + Language + " not in GlobalLanguagesFonts");
    return "default";
  }
  return GetFontForLanguage(Language, bUseDynamicFont);
}

std::string InventoryManager::GetFontForLanguage(std::string_view Language, bool bUseDynamicFont) const {
  const std::string_view* Dynamic = StartingValues::FindFont(StartingValues::GlobalLanguagesFonts(), Language);
  if (Dynamic == nullptr) {
    Log::Line("WARNING: " + std::string(Language) + " not in GlobalLanguagesFonts");
    return "default";
  }
  // The dynamic table decides first: a language listed there as "default" gets "default" even when
  // a bitmap font was asked for.
  if (*Dynamic == "default") return "default";
  if (!bUseDynamicFont) {
    const std::string_view* Bitmap = StartingValues::FindFont(StartingValues::GlobalLanguagesBitmapFonts(), Language);
    if (Bitmap == nullptr) {
      Log::Line("WARNING: " + std::string(Language) + " not in GlobalLanguagesBitmapFonts");
      return "default";
    }
    Log::Line("Using bitmap font " + std::string(*Bitmap) + " for language " + std::string(Language));
    return std::string(*Bitmap);
  }
  return std::string(*Dynamic);
}

void InventoryManager::EnableAutosave() {
  bAutoSave = true;
  SaveToDisk();
}

void InventoryManager::SaveToDisk() {
  for (SaveStore* Store : Stores()) Store->SaveIfOutdated();
  RetryWhileAWriteFails();
}

void InventoryManager::ResetGame(bool bShouldResetConfigFiles) {
  Log::Line("Resetting Inventory");
  ResetMainInventory();
  if (bShouldResetConfigFiles) SetConfigValues();
  ResetPuzzleInventory();
  SaveToDisk();
}

void InventoryManager::ResetMainInventory() {
  // The screenshots must go before Replace, since their file names come from the hashes in the old
  // values. An empty store, as when the main file is missing at the start, has no hashes and would
  // only log a warning for each slot.
  if (!MainInventory.GetValues().IsEmpty()) RemoveAlbumScreenshots();
  MainInventory.Replace(StartingValues::MainStore());
}

void InventoryManager::RemoveAlbumScreenshots() {
  for (int Index = 0; Index < StartingValues::AlbumSlotCount; ++Index) {
    const std::string Key = "S" + std::to_string(Index) + "Hash";
    // Get answers null for an absent key too, so Contains is needed to tell a missing key, which
    // is logged, from a null one, which is skipped quietly. Index 0 looks up "S0Hash".
    if (!MainInventory.GetValues().Contains(Key)) {
      Log::Line("WARNING: HashID not in MainInventory! " + Key);
      continue;
    }
    const Variant Hash = MainInventory.Get(Key);
    if (Hash.IsNull()) continue;
    // The value comes from a save file: only a plain identifier may become a file name.
    const auto FileName = ScreenshotFiles::FileNameForHash(Hash);
    if (!FileName) {
      Log::Line("WARNING: " + Key + " is not a screenshot identifier, no file removed");
      continue;
    }
    Log::Line("removing screenshot: Screenshot-" + Hash.AsString());
    platform::UserData::Remove(*FileName);
  }
}

void InventoryManager::ResetPuzzleInventory() {
  PuzzleInventory.Replace(StartingValues::PuzzleStore());
}

void InventoryManager::SetConfigValues() {
  const std::string Code = platform::Translation::SystemLanguageCode();
  Log::Line("Setting config values");
  Log::Line("User language is: " + Code);
  ConfigInventory.Merge(StartingValues::ConfigDefaults(Code));
}

// Repairs by calling itself once. For a missing file the first pass runs RepairMissing, leaves the
// switch and calls ReadStore with ShouldStopOnFail true; that pass returns true for Loaded and
// false for the other outcomes. The callbacks must therefore write the store to disk, or the
// second read would meet the same failure.
bool InventoryManager::ReadStore(SaveStore& Store, std::string_view Caller, bool ShouldStopOnFail,
                                 const std::function<void()>& RepairMissing,
                                 const std::function<void()>& RepairDamaged) {
  switch (Store.ReadFromDisk()) {
    case SaveStore::ReadOutcome::Loaded:
      return true;
    case SaveStore::ReadOutcome::Missing:
      if (ShouldStopOnFail) return false;
      RepairMissing();
      break;
    case SaveStore::ReadOutcome::Empty:
      if (ShouldStopOnFail) return false;
      Log::Line("WARNING: File size is 0!!! (" + std::string(Caller) + ")");
      RepairDamaged();
      break;
    case SaveStore::ReadOutcome::Unreadable:
      if (ShouldStopOnFail) return false;
      Log::Line("WARNING: File is not a readable save, kept as " + Store.GetBadFileName() + " (" +
                std::string(Caller) + ")");
      // Must come before the repair, which writes a new file under the store's own name.
      Store.KeepUnreadableFile();
      RepairDamaged();
      break;
  }
  return ReadStore(Store, Caller, true, RepairMissing, RepairDamaged);
}

void InventoryManager::ReadMainInventoryFromDisk(bool ShouldStopOnFail) {
  const auto Reset = [this] { ResetGame(true); };
  ReadStore(MainInventory, "ReadMainInventoryFromDisk", ShouldStopOnFail, Reset, Reset);
}

void InventoryManager::ReadPuzzleInventoryFromDisk(bool ShouldStopOnFail) {
  // A missing puzzle file resets the whole game, main store and configuration included. An empty
  // or unreadable one costs only the puzzle states: the second callback resets this store alone
  // and keeps the progress.
  ReadStore(PuzzleInventory, "ReadPuzzleInventoryFromDisk", ShouldStopOnFail, [this] { ResetGame(true); },
            [this] {
              ResetPuzzleInventory();
              SaveToDisk();
            });
}

void InventoryManager::ReadConfigInventoryFromDisk(bool ShouldStopOnFail) {
  const auto Defaults = [this] {
    SetConfigValues();
    SaveToDisk();
  };
  // Also true when the second read succeeded after a repair, so the language is checked then as
  // well.
  if (ReadStore(ConfigInventory, "ReadConfigInventoryFromDisk", ShouldStopOnFail, Defaults, Defaults)) {
    RepairConfigLanguage();
  }
}

// Handles a file that could be read but holds no known language name. A valid name returns early
// and causes no write; a value that is not a string is replaced like an unknown name.
void InventoryManager::RepairConfigLanguage() {
  const Variant Language = GetValueFromConfig("Language");
  if (Language.IsNull()) {
    Log::Line("ERROR: CurrLanguage == null, default to english");
  } else if (!Language.IsString() || !StartingValues::IsLanguageName(Language.AsString())) {
    Log::Line("ERROR: language not set correctly, default to english");
  } else {
    return;
  }
  SetValueInConfig("Language", "English");
}
