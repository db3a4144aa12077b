#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game
# (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh play
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVEVA_TESTS=OFF -DRUVEVA_BENCH=OFF
cmake --build build/release -j"$(nproc)" --target ruveva
exec build/release/src/ruveva "$@"
