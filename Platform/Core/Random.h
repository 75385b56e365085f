#pragma once

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace platform {

// A seeded random source. The engine is fully specified by the standard and the mapping to
// ranges is our own, so one seed gives the same draws with every standard library.
class Random {
 public:
  explicit Random(uint64_t seed) : Engine(seed) {}

  // The process-wide source, seeded from the time unless SeedGlobal was called first.
  static Random& Global();
  static void SeedGlobal(uint64_t seed);

  // Uniform in [lo, hi); lo itself when the range is empty or an end is not finite.
  double Real(double lo, double hi);
  // Uniform in [0, count); 0 when count <= 0.
  int64_t Index(int64_t count);

  template <class T>
  void Shuffle(std::vector<T>& items) {
    for (size_t i = items.size(); i > 1; --i) {
      using std::swap;
      swap(items[i - 1], items[static_cast<size_t>(Index(static_cast<int64_t>(i)))]);
    }
  }

 private:
  std::mt19937_64 Engine;
};

}  // namespace platform
