#include "Scripts/Manager/SaveStore/SaveStore.h"

#include "Platform/Core/Base64.h"
#include "Platform/Core/Log.h"
#include "Platform/Core/UserData.h"
#include "Scripts/Manager/SaveStore/SaveTextForm.h"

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
  if (!platform::UserData::WriteAtomic(FileName, Text)) {
    platform::Log::Line("ERROR: Could not write " + FileName + " (SaveToDisk)");
    return false;
  }
  bIsOutdated = false;
  return true;
}

SaveStore::ReadOutcome SaveStore::ReadFromDisk() {
  using platform::UserData;
  if (!UserData::Exists(FileName)) return ReadOutcome::Missing;
  const auto Size = UserData::FileSize(FileName);
  if (Size && *Size == 0) return ReadOutcome::Empty;
  auto Content = UserData::ReadText(FileName);
  if (!Size || !Content) return ReadOutcome::Unreadable;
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
  return ReadOutcome::Loaded;
}

bool SaveStore::KeepUnreadableFile() const {
  if (platform::UserData::Rename(FileName, GetBadFileName())) return true;
  platform::Log::Line("ERROR: Could not keep the unreadable " + FileName + " as " + GetBadFileName());
  return false;
}
