#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The read-only asset tree (folders "Assets/", "Audio/", "Scenes/"): looked up in the working
// directory, then beside the executable. Its absence is normal; every load then fails on its own.
class AssetTree {
 public:
  static void SetExecutablePath(std::string_view argv0);
  static void SetRootForTests(std::string root);  // empty string restores the lookup
  static std::string Root();                      // the folder that holds the tree ("." by default)
  static std::optional<std::string> Resolve(std::string_view assetPath);  // absolute path if the file exists
  static bool Exists(std::string_view assetPath);
  static std::optional<std::string> ReadBytes(std::string_view assetPath);
  struct Entry {
    std::string Name;
    bool bIsFolder = false;
  };
  static std::vector<Entry> List(std::string_view folder);  // sorted by name
  // Told every safe asset path the game asks for, found or not (the placeholder tree is made of
  // what a tour of the game asks for); an empty function stops it.
  static void SetLookupObserver(std::function<void(std::string_view assetPath)> observer);
};

}  // namespace platform
