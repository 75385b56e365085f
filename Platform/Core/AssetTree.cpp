/*
 * Finds the folder that holds the asset tree and maps asset paths to file system paths under it.
 * Resolve, Exists, ReadBytes and List share one route: check the path's text, tell the observer,
 * join it to the root, and give up if nothing is there. The lookup result is cached in file-wide
 * state, even when no tree was found, until SetExecutablePath or SetRootForTests clears the flag.
 */
#include "Platform/Core/AssetTree.h"

#include <dirent.h>
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "Platform/Core/Log.h"

namespace platform {

namespace {

std::string ExecutableArgument;
std::string TestRoot;
std::string FoundRoot;  // the cached lookup; empty when there is no tree
bool bLookedUp = false;
std::function<void(std::string_view)> LookupObserver;

// stat follows symbolic links, so a link to a folder counts as one; a failing stat counts as no
// folder.
bool IsFolder(const std::string& path) {
  struct stat info{};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// One of the three folders is enough.
bool HoldsTree(const std::string& folder) {
  return IsFolder(folder + "/Assets") || IsFolder(folder + "/Audio") || IsFolder(folder + "/Scenes");
}

// Absolute path with symbolic links resolved, or empty when the path does not exist.
std::string Canonical(const std::string& path) {
  char resolved[PATH_MAX];
  if (realpath(path.c_str(), resolved) == nullptr) return {};
  return resolved;
}

std::string ExecutableFolder() {
  std::string executable = Canonical("/proc/self/exe");
  // argv[0] helps only when it contains a slash: a bare command name was found through PATH and
  // does not tell the folder.
  if (executable.empty() && ExecutableArgument.find('/') != std::string::npos) {
    executable = Canonical(ExecutableArgument);
  }
  const size_t slash = executable.rfind('/');
  if (slash == std::string::npos) return {};
  // For a program directly under "/", cutting at the slash would leave an empty string, which
  // means "not found" here.
  return slash == 0 ? "/" : executable.substr(0, slash);
}

std::string LookUp() {
  const std::string workingFolder = Canonical(".");
  if (!workingFolder.empty() && HoldsTree(workingFolder)) return workingFolder;
  const std::string besideExecutable = ExecutableFolder();
  if (!besideExecutable.empty() && HoldsTree(besideExecutable)) return besideExecutable;
  return {};
}

// The tree folder, or empty when there is none.
const std::string& TreeFolder() {
  if (!TestRoot.empty()) return TestRoot;
  if (!bLookedUp) {
    FoundRoot = LookUp();
    bLookedUp = true;
  }
  return FoundRoot;
}

// The asset path without "res://", or nullopt (logged) when it could leave the tree.
std::optional<std::string_view> Relative(std::string_view assetPath, const char* operation) {
  if (assetPath.substr(0, 6) == "res://") assetPath.remove_prefix(6);
  bool bSafe = !assetPath.empty() && assetPath.front() != '/' && assetPath.find('\0') == std::string_view::npos &&
               assetPath.find('\\') == std::string_view::npos;
  // Looks at each piece between slashes, so "a/../b" is refused while "a..b" passes. Without a
  // further slash, end becomes the size and the next start lies beyond it, which ends the loop.
  for (size_t start = 0; bSafe && start <= assetPath.size();) {
    const size_t end = std::min(assetPath.find('/', start), assetPath.size());
    bSafe = assetPath.substr(start, end - start) != "..";
    start = end + 1;
  }
  if (bSafe) return assetPath;
  std::string printable;
  // Control characters become "?" so that a path cannot break up the log line.
  for (const char c : assetPath) printable += static_cast<unsigned char>(c) < 0x20 ? '?' : c;
  Log::Line("ERROR: Refused asset path \"" + printable + "\" (" + operation + ")");
  return std::nullopt;
}

std::optional<std::string> ResolveFor(std::string_view assetPath, const char* operation) {
  const auto relative = Relative(assetPath, operation);
  if (relative && LookupObserver) LookupObserver(*relative);
  const std::string& root = TreeFolder();
  if (!relative || root.empty()) return std::nullopt;
  const std::string path = root + "/" + std::string(*relative);
  struct stat info{};
  // Folders pass as well: List relies on it, Exists answers true for them, and ReadBytes has to
  // turn them away itself.
  if (stat(path.c_str(), &info) != 0) return std::nullopt;
  return path;
}

}  // namespace

void AssetTree::SetExecutablePath(std::string_view argv0) {
  ExecutableArgument = argv0;
  bLookedUp = false;
}

// Trailing slashes go because paths are joined with "/"; a lone "/" stays. A root set here is used
// as given, without checking that it holds a tree.
void AssetTree::SetRootForTests(std::string root) {
  while (root.size() > 1 && root.back() == '/') root.pop_back();
  TestRoot = std::move(root);
  bLookedUp = false;
}

// The "." is only an answer for the caller: without a tree, ResolveFor sees the empty folder and
// loads still fail.
std::string AssetTree::Root() {
  const std::string& root = TreeFolder();
  return root.empty() ? "." : root;
}

std::optional<std::string> AssetTree::Resolve(std::string_view assetPath) { return ResolveFor(assetPath, "Resolve"); }

bool AssetTree::Exists(std::string_view assetPath) { return ResolveFor(assetPath, "Exists").has_value(); }

std::optional<std::string> AssetTree::ReadBytes(std::string_view assetPath) {
  const auto path = ResolveFor(assetPath, "ReadBytes");
  if (!path || IsFolder(*path)) return std::nullopt;
  // Opened at the end, so that tellg gives the size.
  std::ifstream file(*path, std::ios::binary | std::ios::ate);
  if (!file) return std::nullopt;
  // One read into a buffer of the file's size: pictures of a location are tens of megabytes.
  const std::streamoff size = file.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(static_cast<size_t>(size), '\0');
  file.seekg(0);
  // A short read gives no result rather than partial bytes.
  if (!file.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

void AssetTree::SetLookupObserver(std::function<void(std::string_view)> observer) {
  LookupObserver = std::move(observer);
}

std::vector<AssetTree::Entry> AssetTree::List(std::string_view folder) {
  std::vector<Entry> entries;
  const auto path = ResolveFor(folder, "List");
  if (!path) return entries;
  DIR* dir = opendir(path->c_str());
  if (dir == nullptr) return entries;
  while (const dirent* item = readdir(dir)) {
    const std::string name = item->d_name;
    if (name == "." || name == "..") continue;
    entries.push_back({name, IsFolder(*path + "/" + name)});
  }
  closedir(dir);
  // readdir promises no order, so sorting makes the result repeatable.
  std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.Name < b.Name; });
  return entries;
}

}  // namespace platform
