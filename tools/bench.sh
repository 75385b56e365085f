#!/usr/bin/env bash
# Builds the optimised game and runs every benchmark; prints each figure with its limit and ratio.
# Benchmarks never fail: they report.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRANGER_TESTS=OFF >/dev/null
cmake --build build-bench --target ranger_benchmarks
cd build-bench && exec ./benchmarks/ranger_benchmarks "$@"
