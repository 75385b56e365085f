#pragma once

#include "benchmarks/BenchGame.h"

namespace bench {

// The locations the memory probe visits, in order; the benchmark writes their pictures first.
inline LocationContent ProbeLocation(int index) {
  constexpr int FirstProbeScene = 130;
  LocationContent content;
  content.Pictures = LocationPictures::For(FirstProbeScene + index, 20, 0);
  return content;
}

}  // namespace bench
