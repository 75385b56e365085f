#!/usr/bin/env bash
# The monkey run (tests/Monkey/): builds monkey_run in the sanitizer configuration (build-sanitize/,
# AddressSanitizer + UndefinedBehaviorSanitizer, as tools/test.sh builds it) and plays the game
# headless through the given number of random events (default 100000) of the given seed (default:
# a random one): tools/monkey.sh [events] [seed]. The events come in rounds of 3000, each from a
# start state (a new game, a developer preset, an act start of the play-through, the fixture
# locations), all of them in turn. A crash, a sanitizer report, a leak, a save file that no longer
# reads back or a state with no way out fails the run; the same two arguments replay it exactly,
# and the failing round alone replays with the command the run prints.
set -euo pipefail
cd "$(dirname "$0")/.."
events=${1:-100000}
seed=${2:-$(( (RANDOM << 30) | (RANDOM << 15) | RANDOM ))}
build=build-sanitize

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DRANGER_SANITIZE=ON >/dev/null
if ! cmake --build "$build" --target monkey_run >"$build/monkey-build.log" 2>&1; then
  tail -n 40 "$build/monkey-build.log"
  echo "monkey: the build failed (log: $build/monkey-build.log)"
  exit 1
fi

status=0
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  "$build/tests/Monkey/monkey_run" --seed "$seed" --events "$events" || status=$?
if [ "$status" -ne 0 ]; then
  echo "monkey: replay with: tools/monkey.sh $events $seed"
  echo "monkey: 0 passed, 1 failed"
  exit "$status"
fi
echo "monkey: 1 passed, 0 failed"
