/*
 * Answers questions about a fuse layout and keeps no state: what the gauges read, which fuse holds
 * a slot, which slot is free and what the hint repairs next. The caller passes the positions and,
 * except for the hint, flags for the fuses to consider. Positions are read through SlotOf, so
 * stored values outside 0 to 6 still name a slot.
 */
#include "Scripts/Scene/Scenes/FuseBoard.h"

#include <algorithm>
#include <vector>

namespace FuseBoard {

namespace {

// Values by fuse type; the types of fuses 0 to 7.
constexpr int ValuesByType[] = {0, 1, 2, 3, 4, -2, -3};
constexpr int FuseTypes[NumFuses] = {4, 3, 2, 5, 2, 1, 3, 6};

const std::vector<int> GaugeSlotLists[NumGauges] = {{0, 1, 2}, {2, 3, 4}, {2, 4, 5, 6}};

struct RepairRule {
  int Fuse;
  std::vector<int> AllowedSlots;
  int RepairSlot;
};
// The first broken rule is the one answered, so the order matters. With the rules met, fuse 6 in
// the slot left over and fuse 7 out, the gauges read 2 + 2 - 2 = 2, -2 + 4 + 1 = 3 and -2 + 1 + 3
// + 3 = 5, the target.
const RepairRule RepairRules[] = {
    {0, {3}, 3}, {1, {5, 6}, 5}, {2, {0, 1}, 0}, {3, {2}, 2}, {4, {0, 1}, 1}, {5, {4}, 4},
};

}  // namespace

int ValueOf(int Fuse) { return ValuesByType[FuseTypes[Fuse]]; }

int SlotOf(const Slots& FusePositions, int Fuse) {
  // A remainder takes the sign of the stored value: -1 stays -1 and is lifted to 6, while 9 gives
  // 2.
  const int Slot = FusePositions[static_cast<size_t>(Fuse)] % NumSlots;
  return Slot < 0 ? Slot + NumSlots : Slot;
}

Readings MeasureVoltage(const Slots& FusePositions, const Counting& bCounts, bool bBlownFuseBlocksGauge1) {
  Readings Result{};
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    if (!bCounts[static_cast<size_t>(Fuse)]) continue;
    const int Slot = SlotOf(FusePositions, Fuse);
    for (int Gauge = 0; Gauge < NumGauges; ++Gauge) {
      const std::vector<int>& Listed = GaugeSlotLists[Gauge];
      if (std::find(Listed.begin(), Listed.end(), Slot) != Listed.end()) Result[static_cast<size_t>(Gauge)] += ValueOf(Fuse);
    }
  }
  // Comes after the sums so that it overrides them.
  if (bBlownFuseBlocksGauge1) Result[0] = 0;
  return Result;
}

std::optional<int> GetOccupant(const Slots& FusePositions, const Counting& bIsPresent, int Slot) {
  for (int Fuse = 0; Fuse < NumFuses; ++Fuse) {
    if (bIsPresent[static_cast<size_t>(Fuse)] && SlotOf(FusePositions, Fuse) == Slot) return Fuse;
  }
  return std::nullopt;
}

std::optional<int> GetFreeSlot(const Slots& FusePositions, const Counting& bIsPresent) {
  for (int Slot = 0; Slot < NumSlots; ++Slot) {
    if (!GetOccupant(FusePositions, bIsPresent, Slot)) return Slot;
  }
  return std::nullopt;
}

std::optional<std::pair<int, int>> GetHintRepair(const Slots& FusePositions) {
  for (const RepairRule& Rule : RepairRules) {
    const int Slot = SlotOf(FusePositions, Rule.Fuse);
    if (std::find(Rule.AllowedSlots.begin(), Rule.AllowedSlots.end(), Slot) == Rule.AllowedSlots.end()) {
      return std::make_pair(Rule.Fuse, Rule.RepairSlot);
    }
  }
  return std::nullopt;
}

}  // namespace FuseBoard
