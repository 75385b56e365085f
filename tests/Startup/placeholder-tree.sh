#!/usr/bin/env bash
# The placeholder tree: made from a tour of the game, it holds the pictures the interface needs
# for its layout, and the game started on it finds them.
set -euo pipefail
maker=$1
game=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$maker" "$work/tree" >"$work/maker.out"
for picture in Assets/Misc/quorvel_logo.png Assets/UI/InGame/Inventory/inventory_main.png Assets/UI/InGame/Icons/home_icon.png; do
  [ -s "$work/tree/$picture" ] || { echo "placeholder-tree: the tree lacks $picture" >&2; cat "$work/maker.out" >&2; exit 1; }
done

(cd "$work/tree" && SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null XDG_DATA_HOME="$work/data" \
  timeout -s TERM 3 "$game" >"$work/run.log" 2>&1) || [ $? -eq 124 ]
if grep -F "quorvel_logo.png" "$work/run.log"; then
  echo "placeholder-tree: the game started on the tree did not find the logo" >&2
  exit 1
fi
echo "placeholder-tree: passed"
