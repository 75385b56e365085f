#!/usr/bin/env bash
# Plays a newcomer's first minute in the real window under Xvfb (no window manager), on the
# placeholder tree: the home screen, Start, Go, the opening cinematic playing to its end by
# itself, the first location with its named background picture, a tap on a hotspot giving its
# remark, and a tap on the exit to scene 3 where its background outlines it, which shows scene 3.
# Each step is checked in screenshots of the X screen; where to click comes from the game's own
# layout at the screen's size (newcomer_check path), but for the exit, which is found by its
# outline in the screenshot. Then runs the GL pixel tests and the screenshot test through a real
# X window on the same server. The screenshots of a failed run are kept in BUILD/screenshot-check/.
# Usage: tools/screenshot-check.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}

cmake -S . -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target ranger make_placeholder_tree newcomer_check platform_display_tests
tree=$(bash tools/placeholder-tree.sh "$build")
helper=$build/tools/NewcomerCheck/newcomer_check
# Not the game's 1280 x 720 window: the game starts full screen, and without a window manager it
# must cover this screen itself.
width=1600
height=900

number=$((100 + RANDOM % 400))
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
export DISPLAY=":$number"
work=$(mktemp -d)
kept=$build/screenshot-check
rm -rf "$kept"
Xvfb "$DISPLAY" -screen 0 "${width}x${height}x24" -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
game=""
cleanup() {
  # The game goes before its X server, so its log ends with this check's own quit.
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

fail() {
  echo "screenshot-check: $*" >&2
  mkdir -p "$kept"
  cp "$work"/*.png "$work/ranger.log" "$kept/" 2>/dev/null || true
  echo "screenshot-check: screenshots and the game's log are in $kept" >&2
  exit 1
}
shot() { "$helper" shot "$work/$1.png" || fail "no screenshot of the display"; }
# share SHOT PICTURE...: the share of the shot in the colour where the pictures lie one over another.
share() {
  local shot=$1 pictures=()
  shift
  for picture in "$@"; do pictures+=("$tree/$picture"); done
  "$helper" share "$work/$shot.png" "${pictures[@]}"
}
at_least() { awk -v have="$1" -v want="$2" 'BEGIN { exit !(have >= want) }'; }
click() {
  xdotool mousemove "$1" "$2"
  sleep 0.1
  xdotool click 1
}
# wait_for NAME PICTURES SHARE SECONDS: until a screenshot shows that much of the pictures' colour
# (PICTURES: one, or several lying one over another, lowest first, separated by spaces).
wait_for() {
  local deadline=$((SECONDS + $4))
  while [ "$SECONDS" -le "$deadline" ]; do
    kill -0 "$game" 2>/dev/null || fail "the game ended while waiting for $1"
    shot "$1"
    at_least "$(share "$1" $2)" "$3" && return 0
    sleep 0.3
  done
  fail "$1: $2 did not show within $4 s (last share $(share "$1" $2), wanted $3)"
}

# The layout the game gives this screen size, played headless on the same tree.
"$helper" path "$tree" "$width" "$height" >"$work/path.txt" || fail "the newcomer's path does not play headless"
value() { awk -v key="$1" '$1 == key { $1 = ""; sub(/^ /, ""); print; exit }' "$work/path.txt"; }
read -r start_x start_y <<<"$(value start)"
read -r go_x go_y <<<"$(value go)"
read -r hotspot_x hotspot_y <<<"$(value hotspot)"
read -r box_left box_top box_right box_bottom <<<"$(value remark-box)"
to_location=$(value seconds-to-location)
location=$(value location)
background="Assets/SceneAssets/InGameScene/Scene$location/scene$location.png"

# The game, from the tree's folder and with its own user data folder.
(cd "$tree" && XDG_DATA_HOME="$work/data" exec "$OLDPWD/$build/Scripts/ranger") >"$work/ranger.log" 2>&1 &
game=$!
# The window opens at its own size and goes full screen as the game starts.
found=""
for _ in $(seq 100); do
  kill -0 "$game" 2>/dev/null || fail "the game ended at start"
  found=$(xwininfo -root -tree | grep '"Ranger"' || true)
  echo "$found" | grep -q "${width}x${height}+0+0" && break
  sleep 0.1
done
[ -n "$found" ] || fail "no game window appeared"
echo "screenshot-check: game window: $found"
echo "$found" | grep -q "${width}x${height}+0+0" || fail "the window does not cover the whole screen"

# The tree as it shows over the home screen's ground and its vignette: its placeholder lets them
# show through.
home=Assets/SceneAssets/HomeScene
wait_for home "$home/homescreen.png $home/homescreen_vignette.png $home/homescreen_tree.png" 0.05 20
sleep 2.5  # the menu fades in
click "$start_x" "$start_y"
sleep 1.2  # the start page fades in
shot start-page
click "$go_x" "$go_y"
wait_for cinematic Assets/Videos/cinematic_01.ogv 0.4 $((${to_location%.*} + 10))
wait_for location "$background" 0.3 $((${to_location%.*} + 20))
echo "screenshot-check: the opening cinematic ended by itself; $background is on screen"
if [ -n "$(value decline-tutorial)" ]; then
  read -r no_x no_y <<<"$(value decline-tutorial)"
  sleep "$(value seconds-to-tutorial-question)"
  sleep 1
  shot tutorial-question
  click "$no_x" "$no_y"
  sleep 1.5  # the question fades out
fi
shot before-remark
click "$hotspot_x" "$hotspot_y"
sleep 0.8
shot remark
changed=$("$helper" changed "$work/before-remark.png" "$work/remark.png" "$box_left" "$box_top" "$box_right" "$box_bottom")
at_least "$changed" 0.1 || fail "the tap on the hotspot showed no remark (changed share $changed of the label)"
echo "screenshot-check: the hotspot's remark shows: $(value remark)"

# The exit to scene 3 by the outline its placeholder background draws in the exits' colour; the
# layout only tells it from the room's other exits. Its tap takes a newcomer there.
read -r to3_left to3_top to3_right to3_bottom <<<"$(value exit-to-3)"
[ -n "$to3_bottom" ] || fail "the first location has no exit to scene 3"
# The room's dust drifts over the lines: while specks hide too much of one, another shot is taken
# (the first is the one before the remark, whose plate lies over the room's top).
outline=""
cp "$work/before-remark.png" "$work/exits.png"
for attempt in $(seq 10); do
  [ "$attempt" -eq 1 ] || shot exits
  "$helper" outlines "$work/exits.png" exit >"$work/exits.txt"
  outline=$(awk -v left="$to3_left" -v top="$to3_top" -v right="$to3_right" -v bottom="$to3_bottom" \
    '$5 >= left && $5 < right && $6 >= top && $6 < bottom { print $5, $6; exit }' "$work/exits.txt")
  [ -n "$outline" ] && break
  sleep 0.3
done
[ -n "$outline" ] ||
  fail "no exit outline shows where scene 1's exit to scene 3 lies (outlines: $(tr '\n' ';' <"$work/exits.txt"))"
read -r exit_x exit_y <<<"$outline"
click "$exit_x" "$exit_y"
wait_for next-location Assets/SceneAssets/InGameScene/Scene3/scene3.png 0.3 10
echo "screenshot-check: the exit outlined at $exit_x $exit_y led to scene 3"
kill "$game"
wait "$game" 2>/dev/null || true
game=""

SDL_VIDEODRIVER=x11 "$build/tests/platform_display_tests" \
  --gtest_filter='GlPixelTest.*:GlVideoTest.*:SdlWindowTest.*:XvfbScreenshotTest.*' --gtest_brief=1
