#!/usr/bin/env bash
# Builds the game and runs it from the repository root, where it looks for the asset tree. Without
# one (the tree is not part of the repository) it runs on a placeholder tree made by a tour of
# the game: flat pictures where the real ones would be, so every screen has its layout.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -d Assets ] || [ -d Audio ] || [ -d Scenes ]; then
  cmake --build build -j "$(nproc)" --target ranger
  exec ./build/Scripts/ranger "$@"
fi
cmake --build build -j "$(nproc)" --target ranger make_placeholder_tree
tree=build/placeholder-tree
# Made again whenever the game changed, so new screens get their pictures.
if [ ! -f "$tree/.made" ] || [ build/tools/PlaceholderTree/make_placeholder_tree -nt "$tree/.made" ]; then
  rm -rf "$tree"
  ./build/tools/PlaceholderTree/make_placeholder_tree "$tree"
  touch "$tree/.made"
fi
cd "$tree"
exec ../Scripts/ranger "$@"
