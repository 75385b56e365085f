#!/usr/bin/env bash
# The short reliability run for CI (well under a minute plus the two builds): every fuzz target for
# 10 seconds and 50 kills of the save-heavy player. The corpus replays run in CTest already.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/fuzz.sh 10
bash tools/kill-test.sh 50
