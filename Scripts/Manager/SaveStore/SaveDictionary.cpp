/*
 * Keeps the entries in a vector in first-set order and finds them through a map from key to vector
 * position. Both are filled only by Set and nothing erases an entry, so a stored position stays
 * right. Lookups go through the map, while GetKeys walks the vector.
 */
#include "Scripts/Manager/SaveStore/SaveDictionary.h"

#include <cmath>

bool SaveDictionary::IsStorable(const platform::Variant& Val) {
  return !Val.IsReal() || std::isfinite(Val.AsReal());
}

bool SaveDictionary::Set(std::string_view Key, platform::Variant Val) {
  if (!IsStorable(Val)) return false;
  if (auto Found = IndexByKey.find(Key); Found != IndexByKey.end()) {
    Entries[Found->second].second = std::move(Val);
    return true;
  }
  // The size is read before the append, so it is the position the new entry is about to take: 0
  // for the first key, 1 for the second.
  IndexByKey.emplace(std::string(Key), Entries.size());
  Entries.emplace_back(std::string(Key), std::move(Val));
  return true;
}

platform::Variant SaveDictionary::Get(std::string_view Key) const {
  auto Found = IndexByKey.find(Key);
  if (Found == IndexByKey.end()) return {};
  return Entries[Found->second].second;
}

bool SaveDictionary::Contains(std::string_view Key) const {
  return IndexByKey.find(Key) != IndexByKey.end();
}

std::vector<std::string> SaveDictionary::GetKeys() const {
  std::vector<std::string> Keys;
  Keys.reserve(Entries.size());
  for (const Entry& Each : Entries) Keys.push_back(Each.first);
  return Keys;
}

bool SaveDictionary::operator==(const SaveDictionary& Other) const {
  if (Entries.size() != Other.Entries.size()) return false;
  for (const Entry& Each : Entries) {
    auto Found = Other.IndexByKey.find(Each.first);
    if (Found == Other.IndexByKey.end() || !(Other.Entries[Found->second].second == Each.second)) {
      return false;
    }
  }
  return true;
}
