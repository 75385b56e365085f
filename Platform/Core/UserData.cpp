/*
 * Reads and writes the user's files below one root folder, taken from the test override,
 * XDG_DATA_HOME or the home folder. Public calls that take a path pass it through Checked, which
 * refuses and logs paths that are absolute or climb upwards, and then work on the absolute path
 * with POSIX calls. Failures come back as false, nullopt, an empty list or a WriteOutcome with a
 * reason. WriteAtomic goes through a temporary file beside the target, and RemoveStaleTemporaries
 * deletes the ones an interrupted write left.
 */
#include "Platform/Core/UserData.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Platform/Core/Log.h"

namespace platform {

namespace {

std::string TestRoot;
bool bFailNextAtomicRename = false;
int TemporaryCounter = 0;

std::string WithoutTrailingSlashes(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string HomeFolder() {
  const char* home = std::getenv("HOME");
  // A relative HOME would make the root depend on the working folder, so the password database is
  // asked instead.
  if (home != nullptr && home[0] == '/') return home;
  if (const passwd* entry = getpwuid(getuid()); entry != nullptr && entry->pw_dir != nullptr) return entry->pw_dir;
  return "/tmp";
}

// Log lines must stay one readable line even when the refused path holds control bytes.
std::string Printable(std::string_view path) {
  std::string text;
  for (const char c : path) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      text += escaped;
    } else {
      text += c;
    }
  }
  return text;
}

// The checked absolute path, or nullopt after logging the refusal.
std::optional<std::string> Checked(std::string_view relative, const char* operation) {
  if (!UserData::IsSafeRelativePath(relative)) {
    Log::Line("ERROR: Refused user data path \"" + Printable(relative) + "\" (" + operation + ")");
    return std::nullopt;
  }
  return UserData::Root() + "/" + std::string(relative);
}

bool IsFolder(const std::string& path) {
  struct stat info{};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// mkdir -p of an absolute path. On failure errno tells why.
bool MakeFolders(const std::string& path) {
  if (IsFolder(path)) return true;
  // Makes each parent in turn, then the path itself: "/a/b" tries "/a", then "/a/b", where no
  // further slash ends the loop.
  for (size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
    const std::string prefix = path.substr(0, slash);
    // EEXIST is no failure, since parents usually exist and another process may make one
    // meanwhile. It also comes up for a plain file, which the last IsFolder test catches.
    if (!prefix.empty() && mkdir(prefix.c_str(), 0755) != 0 && errno != EEXIST) return false;
    if (slash == std::string::npos) break;
  }
  if (IsFolder(path)) return true;
  errno = ENOTDIR;  // a file stands where the folder should be
  return false;
}

std::string FolderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

bool WriteAll(int fd, std::string_view contents) {
  while (!contents.empty()) {
    // write may take fewer bytes than offered, so the rest is offered again until none is left.
    const ssize_t written = write(fd, contents.data(), contents.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    contents.remove_prefix(static_cast<size_t>(written));
  }
  return true;
}

UserData::WriteOutcome Failed(std::string reason) { return {false, std::move(reason)}; }
UserData::WriteOutcome FailedWithErrno() { return Failed(std::strerror(errno)); }

// Flushes the folder's own entries, so that a rename in it lasts through a power loss.
void SyncFolder(const std::string& folder) {
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  // Some file systems cannot sync a folder; the rename has happened either way.
  fsync(fd);
  close(fd);
}

}  // namespace

std::string UserData::Root() {
  if (!TestRoot.empty()) return TestRoot;
  // A relative XDG_DATA_HOME is invalid by the XDG rules and is ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome != nullptr && dataHome[0] == '/') return WithoutTrailingSlashes(dataHome) + "/ranger";
  return WithoutTrailingSlashes(HomeFolder()) + "/.local/share/ranger";
}

void UserData::SetRootForTests(std::string root) { TestRoot = WithoutTrailingSlashes(std::move(root)); }

bool UserData::IsSafeRelativePath(std::string_view relative) {
  if (relative.empty() || relative.front() == '/') return false;
  if (relative.find('\0') != std::string_view::npos || relative.find('\\') != std::string_view::npos) return false;
  size_t start = 0;
  while (start <= relative.size()) {
    const size_t end = std::min(relative.find('/', start), relative.size());
    // Whole segments are compared: "saves/../x" is refused, while "a..b" passes.
    if (relative.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

// A returned path has passed the check, but does not promise that its folder could be made.
std::optional<std::string> UserData::AbsolutePath(std::string_view relative) {
  auto path = Checked(relative, "AbsolutePath");
  // The path is often handed to a library that writes it, so the folder must be there.
  if (path) MakeFolders(FolderOf(*path));
  return path;
}

bool UserData::Exists(std::string_view relative) {
  const auto path = Checked(relative, "Exists");
  struct stat info{};
  return path && stat(path->c_str(), &info) == 0;
}

std::optional<int64_t> UserData::FileSize(std::string_view relative) {
  const auto path = Checked(relative, "FileSize");
  struct stat info{};
  if (!path || stat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return static_cast<int64_t>(info.st_size);
}

// An existing empty file gives an empty string; nullopt means that it could not be read.
std::optional<std::string> UserData::ReadText(std::string_view relative) {
  const auto path = Checked(relative, "ReadText");
  if (!path) return std::nullopt;
  // Not blocking: opening a FIFO for reading waits for a writer, which may never come. Reads of
  // the regular file that alone gets past the check ignore the flag.
  const int fd = open(path->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  struct stat info{};
  // Asks the open descriptor, not the path, so the check applies to the very file that is read
  // below.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    close(fd);
    return std::nullopt;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t count = read(fd, buffer, sizeof buffer);
    if (count == 0) break;
    if (count < 0) {
      if (errno == EINTR) continue;
      close(fd);
      return std::nullopt;
    }
    text.append(buffer, static_cast<size_t>(count));
  }
  close(fd);
  return text;
}

bool UserData::WriteText(std::string_view relative, std::string_view contents) {
  const auto path = Checked(relative, "WriteText");
  if (!path || !MakeFolders(FolderOf(*path))) return false;
  // The old contents are gone from here on, so an interrupted write leaves a partial file.
  // WriteAtomic avoids that.
  const int fd = open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  const bool bWritten = WriteAll(fd, contents);
  // close comes first in the condition so that the descriptor is released after a failed write
  // too.
  return close(fd) == 0 && bWritten;
}

UserData::WriteOutcome UserData::WriteAtomic(std::string_view relative, std::string_view contents) {
  const auto path = Checked(relative, "WriteAtomic");
  if (!path) return Failed("refused path");
  const std::string folder = FolderOf(*path);
  if (!MakeFolders(folder)) return FailedWithErrno();

  // A name of our own that no other writer uses; O_EXCL never clobbers an existing file.
  std::string temporary;
  int fd = -1;
  for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
    // Stays in the target's folder because rename cannot cross file systems. The process id
    // separates processes and the counter separates calls, as in "save.tmp-412-0".
    temporary = *path + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(TemporaryCounter++);
    fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    // Only a name already taken is worth another attempt; other errors would just repeat.
    if (fd < 0 && errno != EEXIST) return FailedWithErrno();
  }
  if (fd < 0) return FailedWithErrno();

  // The data must be on disk before the rename, or a power loss could leave the final name on an
  // incomplete file.
  const bool bWritten = WriteAll(fd, contents) && fsync(fd) == 0;
  // Kept because close may overwrite errno. The message is likewise built before unlink, which may
  // change it again.
  const int writeError = errno;
  const bool bClosed = close(fd) == 0;
  if (!bWritten || !bClosed) {
    const WriteOutcome failure = Failed(std::strerror(bWritten ? errno : writeError));
    unlink(temporary.c_str());
    return failure;
  }
  if (bFailNextAtomicRename) {
    // Stands for a crash between the sync and the rename, which leaves the temporary behind:
    // nothing reads "*.tmp-*" files, so a stray one is harmless.
    bFailNextAtomicRename = false;
    return Failed("stopped before the rename");
  }
  // Replaces an existing target in one step: a reader finds either the old contents or the new.
  if (rename(temporary.c_str(), path->c_str()) != 0) {
    const WriteOutcome failure = FailedWithErrno();
    unlink(temporary.c_str());
    return failure;
  }
  SyncFolder(folder);
  return {true, {}};
}

void UserData::RemoveStaleTemporaries(std::string_view relative) {
  const auto path = Checked(relative, "RemoveStaleTemporaries");
  if (!path) return;
  const std::string folder = FolderOf(*path);
  // For "/r/a/save" the folder is "/r/a" and the prefix "save.tmp-". It matches temporaries of
  // every process, so no WriteAtomic to this file may be under way.
  const std::string prefix = path->substr(folder.size() + 1) + ".tmp-";
  DIR* dir = opendir(folder.c_str());
  if (dir == nullptr) return;
  // Names are gathered first so that the folder does not change while readdir walks it.
  std::vector<std::string> stale;
  while (dirent* entry = readdir(dir)) {
    if (std::string_view(entry->d_name).starts_with(prefix)) stale.emplace_back(folder + "/" + entry->d_name);
  }
  closedir(dir);
  for (const std::string& file : stale) unlink(file.c_str());
}

bool UserData::Remove(std::string_view relative) {
  // Also removes a folder if it is empty. A missing file gives false.
  const auto path = Checked(relative, "Remove");
  return path && std::remove(path->c_str()) == 0;
}

bool UserData::Rename(std::string_view fromRelative, std::string_view toRelative) {
  const auto from = Checked(fromRelative, "Rename");
  if (!from) return false;
  const auto to = Checked(toRelative, "Rename");
  // Replaces an existing target file; unlike the writes, it does not make the target's folder.
  return to && std::rename(from->c_str(), to->c_str()) == 0;
}

bool UserData::MakeFolder(std::string_view relative) {
  const auto path = Checked(relative, "MakeFolder");
  return path && MakeFolders(*path);
}

std::vector<UserData::Entry> UserData::List(std::string_view relativeFolder) {
  std::vector<Entry> entries;
  // An empty name stands for the root here, though Checked would refuse it.
  std::optional<std::string> folder = relativeFolder.empty() ? Root() : Checked(relativeFolder, "List");
  if (!folder) return entries;
  DIR* dir = opendir(folder->c_str());
  if (dir == nullptr) return entries;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({name, IsFolder(*folder + "/" + name)});
  }
  closedir(dir);
  // readdir gives no fixed order. Names are compared bytewise, so "B" comes before "a".
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Name < b.Name; });
  return entries;
}

void UserData::FailNextAtomicRenameForTests() { bFailNextAtomicRename = true; }

}  // namespace platform
