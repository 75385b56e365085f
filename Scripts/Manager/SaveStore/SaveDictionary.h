#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Platform/Core/Variant.h"

// One save store's key/value table. Keys keep the order in which they were first set, so a
// store is written in the order its starting values were filled; setting an existing key keeps
// its place. A real that is not finite is refused, so a store can always be written readably.
class SaveDictionary {
 public:
  using Entry = std::pair<std::string, platform::Variant>;

  // False (and nothing stored) for a NaN or infinite real.
  bool Set(std::string_view Key, platform::Variant Val);
  // Null when the key is absent, as when it holds null.
  platform::Variant Get(std::string_view Key) const;
  bool Contains(std::string_view Key) const;

  size_t Size() const { return Entries.size(); }
  bool IsEmpty() const { return Entries.empty(); }
  const std::vector<Entry>& GetEntries() const { return Entries; }
  std::vector<std::string> GetKeys() const;

  // Same keys with the same values; the order of the entries does not matter.
  bool operator==(const SaveDictionary& Other) const;

  static bool IsStorable(const platform::Variant& Val);

 private:
  std::vector<Entry> Entries;
  std::map<std::string, size_t, std::less<>> IndexByKey;
};
