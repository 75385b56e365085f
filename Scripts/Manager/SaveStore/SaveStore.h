#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "Platform/Core/Variant.h"
#include "Scripts/Manager/SaveStore/SaveDictionary.h"

// One save store and its file in the user data folder. The file holds the Base64 text of the
// store's text form on one line. Writes are crash-safe: an interrupted write leaves the
// previous file whole.
class SaveStore {
 public:
  enum class ReadOutcome {
    Loaded,      // the store now holds the file's content
    Missing,     // no file
    Empty,       // a file of 0 bytes
    // not a regular file, cannot be read, not Base64, or not one dictionary of plain values
    Unreadable,
  };

  explicit SaveStore(std::string FileName) : FileName(std::move(FileName)) {}

  const std::string& GetFileName() const { return FileName; }
  std::string GetBadFileName() const { return FileName + ".bad"; }
  const SaveDictionary& GetValues() const { return Values; }
  platform::Variant Get(std::string_view Key) const { return Values.Get(Key); }

  // False, with nothing changed, for a real that is NaN or infinite. Marks the store outdated.
  bool Set(std::string_view Key, platform::Variant Val);
  // Replaces the whole store and marks it outdated.
  void Replace(SaveDictionary NewValues);
  // Sets every key of the given values, leaving other keys alone, and marks the store outdated.
  void Merge(const SaveDictionary& NewValues);

  bool IsOutdated() const { return bIsOutdated; }
  // Whether the last write failed; it stays so until a write succeeds.
  bool IsWriteFailing() const { return bWriteFailing; }
  // Writes the file when the store is outdated; the mark is cleared only once the file is on
  // disk, so a failed write is tried again by the next save. False when a write failed. The first
  // failure of a streak logs an ERROR line with the system's reason, the success that ends it a
  // plain one.
  bool SaveIfOutdated();
  // When the level goes while the file still cannot be written: the values wait in memory for
  // the next read of the same file, which takes them instead of the older file.
  void HandOverIfUnwritten() const;

  // Values handed over by the previous level come first; they stay outdated and failing.
  ReadOutcome ReadFromDisk();
  // Moves an unreadable file aside to "<name>.bad" so a repair does not destroy it.
  bool KeepUnreadableFile() const;

 private:
  std::string Path() const;

  std::string FileName;
  SaveDictionary Values;
  bool bIsOutdated = false;
  bool bWriteFailing = false;
};
