#!/usr/bin/env bash
# How the real game ends, under Xvfb on the placeholder tree: a lost display (the X server killed
# under it, its connection killed or its window destroyed by another program) ends it within a
# second with its log line and exit code 1; SIGTERM and SIGINT end it within a second. On a data folder whose disk is
# full from the first start on (a 64 KiB tmpfs; needs root), the three save files reach the disk
# once space is back with no further input, or at a quit or lost display right after.
# Prints each measured time. Usage: tools/exit-check.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target ranger make_placeholder_tree
tree=$(bash tools/placeholder-tree.sh "$build")
executable=$PWD/$build/Scripts/ranger
work=$(mktemp -d)
disk=$work/disk
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  mountpoint -q "$disk" && umount "$disk"
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "exit-check: $*" >&2
  [ -f "$work/game.log" ] && tail -n 20 "$work/game.log" >&2
  exit 1
}
now() { echo "$EPOCHREALTIME"; }
since() { awk -v from="$1" -v to="$(now)" 'BEGIN { printf "%.3f", to - from }'; }
within() { awk -v have="$1" -v most="$2" 'BEGIN { exit !(have <= most) }'; }

start_display() {
  local number=$((100 + RANDOM % 400))
  while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
  export DISPLAY=":$number"
  Xvfb "$DISPLAY" -screen 0 1280x720x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && return 0; sleep 0.1; done
  fail "Xvfb did not start"
}
# start_game DATA: the game from the tree's folder with its own data folder, once its window shows
# and its frame loop runs.
start_game() {
  start_display
  (cd "$tree" && XDG_DATA_HOME="$1" exec "$executable") >"$work/game.log" 2>&1 &
  game=$!
  for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || fail "the game ended at start"
    xdotool search --name '^Ranger$' >/dev/null 2>&1 && break
    sleep 0.1
  done
  xdotool search --name '^Ranger$' >/dev/null 2>&1 || fail "no game window appeared"
  sleep 1
}
# end_game LABEL EXPECTED_CODE LOG_LINE ACTION...: runs the action, then the game must end within
# a second with that code and line.
end_game() {
  local label=$1 code=$2 line=$3 started rc=0 took
  shift 3
  started=$(now)
  "$@"
  for _ in $(seq 300); do kill -0 "$game" 2>/dev/null || break; sleep 0.01; done
  took=$(since "$started")
  kill -0 "$game" 2>/dev/null && fail "$label: the game still runs after $took s"
  wait "$game" || rc=$?
  game=""
  kill "$xvfb" 2>/dev/null || true
  wait "$xvfb" 2>/dev/null || true
  xvfb=""
  echo "exit-check: $label: ended in $took s with code $rc"
  within "$took" 1 || fail "$label: took longer than a second"
  [ "$rc" = "$code" ] || fail "$label: exit code $rc, not $code"
  grep -qF "$line" "$work/game.log" || fail "$label: no log line \"$line\""
}
kill_display() { kill "$xvfb"; }
kill_connection() { xdotool search --name '^Ranger$' windowkill; }
destroy_window() { xdotool search --name '^Ranger$' windowclose; }
signal() { kill "-$1" "$game"; }

lost="FATAL ERROR: Lost the connection to the display"
start_game "$work/data"
end_game "X server killed" 1 "$lost" kill_display
start_game "$work/data"
end_game "connection killed" 1 "$lost" kill_connection
start_game "$work/data"
end_game "window destroyed" 1 "FATAL ERROR: X error" destroy_window
start_game "$work/data"
end_game "SIGTERM" 0 "Quitting on signal 15" signal TERM
start_game "$work/data"
end_game "SIGINT" 0 "Quitting on signal 2" signal INT

if [ "$(id -u)" != 0 ]; then
  echo "exit-check: the full-disk checks need root to mount a small file system; skipped"
  exit 0
fi
saves=(MainInventory.save PuzzleInventory.save ConfigInventory.save)
# full_disk_start: a fresh 64 KiB tmpfs, filled, and the game's first start on it.
full_disk_start() {
  mountpoint -q "$disk" && umount "$disk"
  mkdir -p "$disk"
  mount -t tmpfs -o size=64k tmpfs "$disk"
  dd if=/dev/zero of="$disk/filler" bs=4k 2>/dev/null || true
  start_game "$disk"
  grep -qF "ERROR: Could not write MainInventory.save: No space left on device (SaveToDisk)" "$work/game.log" ||
    fail "the first start on a full disk logged no failed write"
  for file in "${saves[@]}"; do [ ! -e "$disk/ranger/$file" ] || fail "$file was written on a full disk"; done
}
all_saved() {
  local file
  for file in "${saves[@]}"; do
    [ -s "$disk/ranger/$file" ] && [ "$(base64 -d <"$disk/ranger/$file" 2>/dev/null | head -c 1)" = "{" ] || return 1
  done
}

full_disk_start
rm "$disk/filler"
freed=$(now)
for _ in $(seq 300); do all_saved && break; sleep 0.01; done
took=$(since "$freed")
all_saved || fail "the save files were not written within 3 s of space coming back"
echo "exit-check: full disk: the save files were on disk $took s after space came back"
within "$took" 1.1 || fail "full disk: writing them again took longer than a second"
grep -c "ERROR: Could not write" "$work/game.log" | grep -qx 3 || fail "full disk: not one error line per save file"
grep -c "after all (SaveToDisk)" "$work/game.log" | grep -qx 3 || fail "full disk: not one line per save file written again"
end_game "SIGTERM after the full disk" 0 "Quitting on signal 15" signal TERM

for quit in "SIGTERM" "X server killed"; do
  full_disk_start
  rm "$disk/filler"
  if [ "$quit" = SIGTERM ]; then
    end_game "$quit right after space came back" 0 "Quitting on signal 15" signal TERM
  else
    end_game "$quit right after space came back" 1 "$lost" kill_display
  fi
  all_saved || fail "$quit right after space came back: the save files are not on disk"
  echo "exit-check: $quit right after space came back, on disk: $(cd "$disk/ranger" && stat -c '%n %s B' "${saves[@]}" | paste -sd ' ')"
done
