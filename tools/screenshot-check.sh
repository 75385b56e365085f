#!/usr/bin/env bash
# Opens the game in a real window under Xvfb, then runs the GL pixel tests and the screenshot
# test through a real X window on the same server: what the X server shows must match what the
# offscreen tests expect. Usage: tools/screenshot-check.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" -j "$(nproc)" --target ranger platform_display_tests

number=$((100 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
work=$(mktemp -d)
Xvfb "$DISPLAY" -screen 0 1600x900x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  # The game must be gone before its X server goes, or it spins on the lost connection.
  if [ -n "$game" ] && kill "$game" 2>/dev/null; then
    for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$game" 2>/dev/null || true
  fi
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done

# The game, from an empty folder (no asset tree) and with its own user data folder.
(cd "$work" && XDG_DATA_HOME="$work/data" exec "$OLDPWD/$build/Scripts/ranger") >"$work/ranger.log" 2>&1 &
game=$!
found=""
for _ in $(seq 50); do
  if ! kill -0 "$game" 2>/dev/null; then
    echo "screenshot-check: the game ended at start:" >&2
    cat "$work/ranger.log" >&2
    exit 1
  fi
  if command -v xwininfo >/dev/null; then
    found=$(xwininfo -root -tree | grep '"Ranger"' || true)
    [ -n "$found" ] && break
  fi
  sleep 0.1
done
if command -v xwininfo >/dev/null; then
  [ -n "$found" ] || { echo "screenshot-check: no game window appeared" >&2; exit 1; }
  echo "screenshot-check: game window: $found"
  echo "$found" | grep -q '1280x720' || { echo "screenshot-check: unexpected window size" >&2; exit 1; }
else
  sleep 2
  kill -0 "$game" || { echo "screenshot-check: the game ended at start" >&2; exit 1; }
  echo "screenshot-check: xwininfo (x11-utils) missing; checked only that the game keeps running"
fi

SDL_VIDEODRIVER=x11 "$build/tests/platform_display_tests" \
  --gtest_filter='GlPixelTest.*:GlVideoTest.*:SdlWindowTest.*:XvfbScreenshotTest.*' --gtest_brief=1
