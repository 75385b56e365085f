#!/usr/bin/env bash
# Builds the game and runs it from the repository root, where it looks for the asset tree. Without
# one (the tree is not part of the repository) it runs on the placeholder tree made by a tour of
# the game: named pictures, quiet tones, cinematic clips and installed fonts where the real ones
# would be, so the whole game can be played.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
if [ -d Assets ] || [ -d Audio ] || [ -d Scenes ]; then
  cmake --build build --target ranger
  exec ./build/Scripts/ranger "$@"
fi
cmake --build build --target ranger make_placeholder_tree
tree=$(bash tools/placeholder-tree.sh build)
cd "$tree"
exec "$OLDPWD/build/Scripts/ranger" "$@"
