#!/usr/bin/env bash
# Runs the game twice from an empty user data folder, without a display (SDL's offscreen driver):
# the first start must write the three save files with their starting values and a log file;
# the second must read them back as they are, without any repair.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data="$work/data/ranger"

run_game() {
  (cd "$work" && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME="$work/data" \
    timeout -s TERM 3 "$game" >"$work/run$1.log" 2>&1) || [ $? -eq 124 ]
}

count_keys() { base64 -d "$data/$1" | grep -c '^"'; }

run_game 1
for file in MainInventory.save PuzzleInventory.save ConfigInventory.save; do
  [ -s "$data/$file" ] || { echo "startup-run: $file was not written" >&2; exit 1; }
done
[ "$(count_keys MainInventory.save)" -eq 202 ] || { echo "startup-run: main store has $(count_keys MainInventory.save) keys" >&2; exit 1; }
[ "$(count_keys PuzzleInventory.save)" -eq 142 ] || { echo "startup-run: puzzle store has $(count_keys PuzzleInventory.save) keys" >&2; exit 1; }
[ "$(count_keys ConfigInventory.save)" -eq 11 ] || { echo "startup-run: configuration has $(count_keys ConfigInventory.save) keys" >&2; exit 1; }
ls "$data"/logs/ranger_*.log >/dev/null 2>&1 || { echo "startup-run: no log file in logs/" >&2; exit 1; }
cp "$data"/*.save "$work/"

run_game 2
for file in MainInventory.save PuzzleInventory.save ConfigInventory.save; do
  cmp -s "$data/$file" "$work/$file" || { echo "startup-run: the second start changed $file" >&2; exit 1; }
done
if grep -E 'Resetting Inventory|Setting config values|File size is 0|not a readable save|Could not' "$work/run2.log"; then
  echo "startup-run: the second start repaired a save file" >&2
  exit 1
fi
[ "$(ls "$data"/logs/ranger_*.log | wc -l)" -eq 2 ] || { echo "startup-run: each run must keep its own log file" >&2; exit 1; }
echo "startup-run: both starts passed"
