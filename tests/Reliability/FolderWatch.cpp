/*
 * Records accesses to watched folders through one non-blocking inotify descriptor and turns them
 * into lines of text. Add maps each watch number to its folder, and TakeEvents needs that map to
 * rebuild paths, since an event carries only the number and a bare name. Listings made while
 * adding folders are queued too, so a caller drains them before the accesses it wants to judge.
 */
#include "tests/Reliability/FolderWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace {

constexpr uint32_t Watched = IN_ACCESS | IN_MODIFY | IN_ATTRIB | IN_OPEN | IN_MOVED_FROM | IN_MOVED_TO | IN_CREATE |
                             IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;

std::string Describe(uint32_t Mask) {
  std::string What;
  const auto Add = [&](uint32_t Bit, const char* Name) {
    if (Mask & Bit) What += What.empty() ? Name : std::string(" ") + Name;
  };
  Add(IN_ACCESS, "read");
  Add(IN_MODIFY, "write");
  Add(IN_ATTRIB, "attributes");
  Add(IN_OPEN, "open");
  Add(IN_MOVED_FROM, "moved away");
  Add(IN_MOVED_TO, "moved in");
  Add(IN_CREATE, "created");
  Add(IN_DELETE, "deleted");
  Add(IN_DELETE_SELF, "folder deleted");
  Add(IN_MOVE_SELF, "folder moved");
  return What;
}

}  // namespace

FolderWatch::FolderWatch() : Fd(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
  if (Fd < 0) throw std::runtime_error("inotify is not available");
}

FolderWatch::~FolderWatch() { close(Fd); }

void FolderWatch::IgnoreListingOf(const std::filesystem::path& Folder) { Listable.insert(Folder); }

void FolderWatch::Add(const std::filesystem::path& Folder, bool bRecursive) {
  const int Watch = inotify_add_watch(Fd, Folder.c_str(), Watched);
  if (Watch < 0) throw std::runtime_error("cannot watch " + Folder.string());
  Folders[Watch] = Folder;
  if (!bRecursive) return;
  for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
    // is_directory follows links, so links are skipped to keep the recursion inside the tree and
    // free of loops.
    if (Entry.is_directory() && !Entry.is_symlink()) Add(Entry.path(), true);
  }
}

std::vector<std::string> FolderWatch::TakeEvents() {
  std::vector<std::string> Events;
  alignas(inotify_event) char Buffer[16384];
  for (;;) {
    const ssize_t Count = read(Fd, Buffer, sizeof Buffer);
    if (Count <= 0) break;  // EAGAIN: nothing more queued
    for (ssize_t Offset = 0; Offset < Count;) {
      const auto* Event = reinterpret_cast<const inotify_event*>(Buffer + Offset);
      std::filesystem::path Where = Folders[Event->wd];
      if (Event->len > 0) Where /= Event->name;
      // True when a folder was only opened or read: IN_ISDIR | IN_OPEN passes, IN_ISDIR |
      // IN_CREATE does not, so creating a folder at an ignored path is still reported.
      const bool bListing = (Event->mask & IN_ISDIR) && !(Event->mask & ~(IN_ISDIR | IN_OPEN | IN_ACCESS));
      if (Event->mask & IN_Q_OVERFLOW) {
        Events.push_back("events lost: the inotify queue overflowed");
      } else if (!(Event->mask & IN_IGNORED) && !(bListing && Listable.count(Where))) {
        Events.push_back(Where.string() + ": " + Describe(Event->mask));
      }
      // Records vary in size: len counts the name with its padding and is 0 for the watched folder
      // itself.
      Offset += static_cast<ssize_t>(sizeof(inotify_event) + Event->len);
    }
  }
  return Events;
}
