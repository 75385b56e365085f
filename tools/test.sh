#!/usr/bin/env bash
# Builds and runs every test: the normal build (with the game in a real window under Xvfb), the
# sanitizer build, the decoder pool and the video decode threads under ThreadSanitizer, then the
# short reliability run.
set -euo pipefail
cd "$(dirname "$0")/.."
# CMAKE_BUILD_PARALLEL_LEVEL, when set, bounds the build and the test runs alike.
jobs=${CMAKE_BUILD_PARALLEL_LEVEL:-$(nproc)}

run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure --timeout 300
}

run_suite build -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The game in a real window under Xvfb, and the GL pixel tests through that window.
bash tools/screenshot-check.sh build
bash tools/exit-check.sh build
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DCMAKE_BUILD_TYPE=Debug -DRANGER_SANITIZE=ON
# The tests of the picture decoder pool and of video playback under ThreadSanitizer, which cannot
# share a build with the sanitizers above: only the display tests are built.
cmake -S . -B build-tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRANGER_SANITIZE=thread -DRANGER_BENCHMARKS=OFF >/dev/null
cmake --build build-tsan -j "$jobs" --target platform_display_tests
TSAN_OPTIONS="halt_on_error=1 suppressions=$PWD/tests/tsan.supp" \
  ctest --test-dir build-tsan -R '^(DecoderPool|Video)' -j "$jobs" --output-on-failure --timeout 300
# Short fuzzing of every reader of outside input, and the kill test of the save files.
bash tools/reliability-ci.sh
