#!/usr/bin/env bash
# Sets everything up, builds the game and its run folder, and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAME_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)"
exec build/run/game
