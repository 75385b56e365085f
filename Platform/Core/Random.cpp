#include "Platform/Core/Random.h"

#include <chrono>
#include <cmath>

namespace platform {

namespace {

uint64_t TimeSeed() {
  return static_cast<uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

}  // namespace

Random& Random::Global() {
  static Random global(TimeSeed());
  return global;
}

void Random::SeedGlobal(uint64_t seed) { Global() = Random(seed); }

double Random::Real(double lo, double hi) {
  if (!(lo < hi) || !std::isfinite(lo) || !std::isfinite(hi)) return lo;
  // 53 random bits give every double of [0, 1) on a 2^-53 grid.
  const double unit = static_cast<double>(Engine() >> 11) * 0x1.0p-53;
  // Mixing the ends instead of lo + (hi - lo) * unit cannot overflow on huge ranges.
  const double value = lo * (1.0 - unit) + hi * unit;
  // Rounding can step just outside; the range is half-open.
  if (value < lo) return lo;
  return value < hi ? value : std::nextafter(hi, lo);
}

int64_t Random::Index(int64_t count) {
  if (count <= 0) return 0;
  const auto range = static_cast<uint64_t>(count);
  // Drawing again below this threshold removes the bias of the modulo.
  const uint64_t threshold = (0 - range) % range;
  uint64_t draw = Engine();
  while (draw < threshold) draw = Engine();
  return static_cast<int64_t>(draw % range);
}

}  // namespace platform
