#!/usr/bin/env bash
# Builds the game and runs it from the repository root, where it looks for the asset tree.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)" --target ranger
exec ./build/Scripts/ranger "$@"
