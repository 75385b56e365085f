#include "Scripts/Manager/SaveStore/SaveStore.h"

#include <map>

#include "Platform/Core/Base64.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"

namespace {

// The values of stores whose file could not be written when their level went, by the file's
// path: newer than the file, so the next level's reader takes them instead, and keeps writing.
std::map<std::string, SaveDictionary>& UnwrittenStores() {
  static std::map<std::string, SaveDictionary> stores;
  return stores;
}

}  // namespace

bool SaveStore::Set(std::string_view Key, platform::Variant Val) {
  if (!Values.Set(Key, std::move(Val))) return false;
  bIsOutdated = true;
  return true;
}

void SaveStore::Replace(SaveDictionary NewValues) {
  Values = std::move(NewValues);
  bIsOutdated = true;
}

void SaveStore::Merge(const SaveDictionary& NewValues) {
  for (const auto& [Key, Val] : NewValues.GetEntries()) Values.Set(Key, Val);
  bIsOutdated = true;
}

bool SaveStore::SaveIfOutdated() {
  if (!bIsOutdated) return true;
  const std::string Text = platform::Base64Encode(SaveTextForm::WriteDictionary(Values));
  const auto Written = platform::UserData::WriteAtomic(FileName, Text);
  if (!Written) {
    // Once per failing streak: the store is tried again every second until it is written.
    if (!bWriteFailing) {
      platform::Log::Line("ERROR: Could not write " + FileName + ": " + Written.FailureReason + " (SaveToDisk)");
    }
    bWriteFailing = true;
    return false;
  }
  if (bWriteFailing) platform::Log::Line("Wrote " + FileName + " after all (SaveToDisk)");
  bWriteFailing = false;
  bIsOutdated = false;
  return true;
}

void SaveStore::HandOverIfUnwritten() const {
  if (bWriteFailing) UnwrittenStores()[Path()] = Values;
}

SaveStore::ReadOutcome SaveStore::ReadFromDisk() {
  using platform::UserData;
  if (auto Unwritten = UnwrittenStores().extract(Path())) {
    Values = std::move(Unwritten.mapped());
    bIsOutdated = true;
    bWriteFailing = true;  // already reported by the level that could not write it
    return ReadOutcome::Loaded;
  }
  if (!UserData::Exists(FileName)) return ReadOutcome::Missing;
  // Only a regular file is opened: a FIFO would block the start for ever, a device may act on
  // being opened.
  const auto Size = UserData::FileSize(FileName);
  if (!Size) return ReadOutcome::Unreadable;
  if (*Size == 0) return ReadOutcome::Empty;
  auto Content = UserData::ReadText(FileName);
  if (!Content) return ReadOutcome::Unreadable;
  // The file is one line; a line break added by hand is not worth losing the save over.
  std::string_view Text = *Content;
  while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r' || Text.back() == ' ' || Text.back() == '\t')) {
    Text.remove_suffix(1);
  }
  const auto Decoded = platform::Base64Decode(Text);
  if (!Decoded) return ReadOutcome::Unreadable;
  auto Parsed = SaveTextForm::ParseDictionary(*Decoded);
  if (!Parsed) return ReadOutcome::Unreadable;
  Values = std::move(*Parsed);
  bIsOutdated = false;
  bWriteFailing = false;
  return ReadOutcome::Loaded;
}

bool SaveStore::KeepUnreadableFile() const {
  if (platform::UserData::Rename(FileName, GetBadFileName())) return true;
  platform::Log::Line("ERROR: Could not keep the unreadable " + FileName + " as " + GetBadFileName());
  return false;
}

std::string SaveStore::Path() const { return platform::UserData::Root() + "/" + FileName; }
