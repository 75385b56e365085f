#pragma once

#include <array>
#include <optional>
#include <utility>

// The fuse box's rules: eight fuses in seven slots, three gauges that sum the values of the fuses
// in their slots, and the hint's repair list. Fuse 0 is the replacement, fuse 7 the blown one.
namespace FuseBoard {

inline constexpr int NumFuses = 8;
inline constexpr int NumSlots = 7;
inline constexpr int NumGauges = 3;
inline constexpr int ReplacementFuse = 0;
inline constexpr int BlownFuse = 7;

using Slots = std::array<int, NumFuses>;
using Readings = std::array<int, NumGauges>;
// Which fuses count: present, not dragged and not moving.
using Counting = std::array<bool, NumFuses>;

inline constexpr Slots StartSlots{0, 2, 1, 4, 3, 5, 6, 0};
inline constexpr Readings TargetReadings{2, 3, 5};

int ValueOf(int Fuse);
// Stored slot values are read modulo 7.
int SlotOf(const Slots& FusePositions, int Fuse);

// The gauges over the counting fuses; with the blown fuse in (and not held) gauge 1 reads 0.
Readings MeasureVoltage(const Slots& FusePositions, const Counting& bCounts, bool bBlownFuseBlocksGauge1);

// The first of the present fuses, in number order, in that slot.
std::optional<int> GetOccupant(const Slots& FusePositions, const Counting& bIsPresent, int Slot);
// The lowest slot that no present fuse holds; none when all are held.
std::optional<int> GetFreeSlot(const Slots& FusePositions, const Counting& bIsPresent);

// The hint's next repair: the fuse and the slot it must go to; none when every rule holds.
std::optional<std::pair<int, int>> GetHintRepair(const Slots& FusePositions);

}  // namespace FuseBoard
