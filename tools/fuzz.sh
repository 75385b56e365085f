#!/usr/bin/env bash
# Builds the fuzz targets (tests/Fuzz/) with clang, libFuzzer and the sanitizers in build-fuzz/
# and runs each for the given number of seconds (default 10), in the given number of parallel
# fuzzing processes (default 1): tools/fuzz.sh [seconds-per-target] [processes]. With one process
# each, the targets run side by side.
# Each target starts from its seed corpus tests/Fuzz/corpus/<name>/; the inputs the fuzzer adds
# are kept in build-fuzz/corpus/<name>/, never in the repository. A crash, leak, sanitizer report,
# time-out or broken invariant fails the run and leaves the input in build-fuzz/artifacts/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
processes=${2:-1}
# The save-file target writes a file per input; memory is much faster than a disk for that.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then export TMPDIR=/dev/shm; fi
targets=(save_file po_catalogue bitmap_font png_decode album_record puzzle_state photo_map_pin)

CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRANGER_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "${targets[@]/#/fuzz_}" >/dev/null

mkdir -p build-fuzz/artifacts
# One target's run; it writes its verdict beside its log.
fuzz_target() {
  local name=$1
  mkdir -p "build-fuzz/corpus/$name"
  local log=build-fuzz/fuzz-$name.log
  local options=(-max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
                 -artifact_prefix="build-fuzz/artifacts/$name-")
  if [ -f "tests/Fuzz/dict/$name.dict" ]; then options+=(-dict="tests/Fuzz/dict/$name.dict"); fi
  if [ "$processes" -gt 1 ]; then options+=(-fork="$processes" -ignore_crashes=0 -ignore_timeouts=0 -ignore_ooms=0); fi
  if ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
     "build-fuzz/tests/Fuzz/fuzz_$name" "${options[@]}" "build-fuzz/corpus/$name" "tests/Fuzz/corpus/$name" \
     >"$log" 2>&1; then
    # A single process prints its final count; with -fork the last progress line has the total.
    local runs
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
    [ -n "$runs" ] || runs=$(sed -n 's/^#\([0-9]*\): cov.*/\1/p' "$log" | tail -n 1)
    echo "fuzz $name: ${runs:-?} runs in ${seconds} s ($processes process(es)), no fault" >"$log.verdict"
  else
    { tail -n 40 "$log"; echo "fuzz $name: FAULT (log: $log, input: build-fuzz/artifacts/$name-*)"; } >"$log.verdict"
  fi
}

rm -f build-fuzz/fuzz-*.log.verdict
# The targets are independent: single-process runs fuzz side by side, so the run takes one
# target's time; runs that fork their own processes go one after another.
for name in "${targets[@]}"; do
  if [ "$processes" -gt 1 ]; then fuzz_target "$name"; else fuzz_target "$name" & fi
done
wait
passed=0
failed=0
for name in "${targets[@]}"; do
  verdict=build-fuzz/fuzz-$name.log.verdict
  cat "$verdict"
  if tail -n 1 "$verdict" | grep -q ', no fault$'; then passed=$((passed + 1)); else failed=$((failed + 1)); fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
