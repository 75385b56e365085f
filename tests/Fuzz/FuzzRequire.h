#pragma once

#include <cstdio>
#include <cstdlib>

// A broken invariant stops the run like a crash does, so the fuzzer keeps the input behind it
// and the replay of the corpus fails on it.
inline void FuzzRequire(bool bHolds, const char* What) {
  if (bHolds) return;
  std::fprintf(stderr, "Fuzz invariant broken: %s\n", What);
  std::abort();
}
