/*
 * Looks up by name how a cinematic plays and where the game goes on after it, in a constant table.
 */
#include "Scripts/Scene/InGameUI/CinematicTable.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, CinematicEntry>, 5> Cinematics{{
    {"cinematic_01", {0.75, 1.25, true, 0, false}},
    {"cinematic_02", {0.65, 1.25, true, 15, false}},
    {"cinematic_03", {0.7, 1.25, true, 81, false}},
    {"cinematic_04", {0.55, 1.25, true, 95, false}},
    {"cinematic_05", {0.675, 2.0, false, 0, true}},
}};

}  // namespace

const CinematicEntry* CinematicTable::Find(std::string_view CinematicName) {
  for (const auto& [Name, Entry] : Cinematics) {
    // Points into the constant table, so it stays valid for the whole run and the caller must not
    // free it.
    if (Name == CinematicName) return &Entry;
  }
  return nullptr;
}

std::vector<std::string_view> CinematicTable::Names() {
  std::vector<std::string_view> All;
  for (const auto& Each : Cinematics) All.push_back(Each.first);
  return All;
}
