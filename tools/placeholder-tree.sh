#!/usr/bin/env bash
# Makes the placeholder asset tree in BUILD/placeholder-tree (default build/) and prints its
# folder. It is made again only when the game changed since (the tool is linked with the game),
# so new screens, sounds and scenes get their placeholders. Usage: tools/placeholder-tree.sh [BUILD]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
maker=$build/tools/PlaceholderTree/make_placeholder_tree
tree=$build/placeholder-tree
if [ ! -f "$tree/.made" ] || [ "$maker" -nt "$tree/.made" ]; then
  rm -rf "$tree"
  "$maker" "$tree" >&2
  touch "$tree/.made"
fi
echo "$tree"
