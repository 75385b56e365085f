#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

// Sees every open, read, write, creation, deletion, rename and attribute change of the files in
// the watched folders (with their subfolders, through inotify), so a test can show that nothing
// touched them at all, reads included. Looking a file up (stat) is not seen.
class FolderWatch {
 public:
  FolderWatch();
  ~FolderWatch();
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  // bRecursive: also every folder below it that exists now.
  void Add(const std::filesystem::path& Folder, bool bRecursive);
  // Opening and listing this folder is not reported (a folder on the way to the user data folder).
  void IgnoreListingOf(const std::filesystem::path& Folder);

  // The accesses seen since the last call, as "<path>: <what>".
  std::vector<std::string> TakeEvents();

 private:
  int Fd = -1;
  std::map<int, std::filesystem::path> Folders;
  std::set<std::filesystem::path> Listable;
};
