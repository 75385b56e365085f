#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The user data folder: $XDG_DATA_HOME/ranger/ (default ~/.local/share/ranger/), created on demand.
// Every path given here is relative to it; a path that is absolute, holds "..", a NUL byte or a
// backslash is refused (false / nullopt), so nothing read from a save file can reach outside it.
class UserData {
 public:
  static std::string Root();                       // absolute, ends without "/"
  static void SetRootForTests(std::string root);   // empty string restores the default
  static bool IsSafeRelativePath(std::string_view relative);
  // Creates the containing folder, so the path can be handed to a library that writes it.
  static std::optional<std::string> AbsolutePath(std::string_view relative);

  static bool Exists(std::string_view relative);
  static std::optional<int64_t> FileSize(std::string_view relative);
  // A regular file's bytes; nullopt for anything else (a FIFO, a device, a folder), which is
  // never waited for.
  static std::optional<std::string> ReadText(std::string_view relative);
  static bool WriteText(std::string_view relative, std::string_view contents);  // plain write

  // Whether a write reached the disk, and if not, why: the system's error text ("No space left
  // on device").
  struct WriteOutcome {
    bool bWritten = false;
    std::string FailureReason;
    explicit operator bool() const { return bWritten; }
  };
  // Crash-safe replacement: temporary file in the same folder, flush, fsync, rename over the
  // target, fsync of the folder. An interruption leaves either the old or the new file whole.
  [[nodiscard]] static WriteOutcome WriteAtomic(std::string_view relative, std::string_view contents);
  static bool Remove(std::string_view relative);
  // Removes the temporaries that interrupted WriteAtomic calls of this file left behind (a crash
  // between the write and the rename). Only for start-up: the game has one writer, itself.
  static void RemoveStaleTemporaries(std::string_view relative);
  static bool Rename(std::string_view fromRelative, std::string_view toRelative);
  static bool MakeFolder(std::string_view relative);  // with parents

  struct Entry {
    std::string Name;
    bool bIsFolder = false;
  };
  // Sorted by name, no "." / ".."; an empty folder name lists the root folder itself.
  static std::vector<Entry> List(std::string_view relativeFolder);

  // Test hook: make the next WriteAtomic fail after writing the temporary file, before the rename.
  // Like a real crash there, it leaves the temporary ("<name>.tmp-...") behind.
  static void FailNextAtomicRenameForTests();
};

}  // namespace platform
