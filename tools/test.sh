#!/usr/bin/env bash
# Builds and runs every test: the normal build (with the game in a real window under Xvfb), the
# sanitizer build, then the short reliability run.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The game in a real window under Xvfb, and the GL pixel tests through that window.
bash tools/screenshot-check.sh build
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DRANGER_SANITIZE=ON
# Short fuzzing of every reader of outside input, and the kill test of the save files.
bash tools/reliability-ci.sh
