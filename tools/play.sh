#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game
# (try --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh play
# Its own build folder: the test script's release build keeps its tests.
cmake -S . -B build/play -DCMAKE_BUILD_TYPE=RelWithDebInfo -DRUVEVA_TESTS=OFF -DRUVEVA_BENCH=OFF
cmake --build build/play -j"$(nproc)" --target ruveva
exec build/play/src/ruveva "$@"
