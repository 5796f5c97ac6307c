#!/usr/bin/env bash
# Sets everything up on a fresh Debian 12 machine, builds the game and plays it.
# Any arguments are passed to the game (for example --autoplay or --chapter 2).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DSWARMBREAK_BENCH=OFF >/dev/null
cmake --build build/release --target swarmbreak
exec build/release/app/swarmbreak "$@"
