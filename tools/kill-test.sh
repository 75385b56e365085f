#!/usr/bin/env bash
# Kills the save-heavy player (tests/Reliability/SaveHeavyDriver.cpp) with SIGKILL at random
# moments, count times (default 1000): tools/kill-test.sh [count]. After every kill the same
# program, in check mode, reads the three save files as the game does: each must be readable,
# need no repair, and hold the state just before or just after the call the kill cut short.
# The player then goes on from there, as the game does on its next start. A failed check keeps
# the folder in build-reliability/kill-test-failed/.
set -euo pipefail
cd "$(dirname "$0")/.."
count=${1:-1000}

cmake -S . -B build-reliability -G Ninja >/dev/null
cmake --build build-reliability --target save_heavy_driver >/dev/null
driver=build-reliability/tests/Reliability/save_heavy_driver

work=$(mktemp -d "${TMPDIR:-/tmp}/kill-test-XXXXXX")
pid=""
# A player left running when this script is stopped would write on for ever.
trap 'if [ -n "$pid" ]; then kill -KILL "$pid" 2>/dev/null || true; fi; rm -rf "$work"' EXIT
data=$work/data
progress=$work/progress
results=$work/results
: >"$results"

for ((kill = 1; kill <= count; kill++)); do
  "$driver" run "$data" "$progress" &
  pid=$!
  # Up to 100 ms: the start (loading, reading the files) and a few cycles of writes.
  sleep "0.$(printf '%03d' $((RANDOM % 100)))"
  kill -KILL "$pid" 2>/dev/null || true
  status=0
  { wait "$pid"; } 2>/dev/null || status=$?  # without the shell's "Killed" notice
  if [ "$status" -ne 137 ]; then
    echo "kill-test: the player ended by itself with status $status before kill $kill"
    echo "kill-test: $((kill - 1)) passed, 1 failed"
    exit 1
  fi
  if ! "$driver" check "$data" "$progress" >>"$results"; then
    tail -n 1 "$results"
    rm -rf build-reliability/kill-test-failed
    cp -r "$work" build-reliability/kill-test-failed
    echo "kill-test: check failed after kill $kill, folder kept in build-reliability/kill-test-failed"
    echo "kill-test: $((kill - 1)) passed, 1 failed"
    exit 1
  fi
done

# One line per kill: "ok <cycle> <index> <call> main=<state> puzzle=<state> config=<state> temporaries=<n>".
awk '
  / first start/ || /^ok nothing/ { start++ }
  {
    split("", seen)
    for (i = 1; i <= NF; i++) if (split($i, kv, "=") == 2 && kv[1] != "temporaries") { states[kv[2]]++; seen[kv[2]] = 1 }
    if (("before" in seen) && ("after" in seen)) mixed++
    if ($2 ~ /^[0-9]+$/) { cycle = $2; index_ = $3 }
    if ($NF ~ /^temporaries=/) { split($NF, t, "="); temporaries = t[2] }
  }
  END {
    printf "kill-test: %d kills (%d during the first start); a file held the state before the call in progress %d times, after it %d times; %d kills left the files of one call on both sides\n",
      NR, start, states["before"], states["after"], mixed
    printf "kill-test: the sequence reached cycle %d, call %d; stray temporary files left by kills: %d\n", cycle, index_, temporaries
  }' "$results"
echo "kill-test: $count passed, 0 failed"
