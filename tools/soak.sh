#!/usr/bin/env bash
# The long soak: the autoplay bot's random play on every level scene of the game, each for
# RUVEVA_SOAK_MINUTES game minutes (default 30), headless with a fixed seed. Each run checks its
# invariants every frame (no NaN in the trace, the player inside the level, sanity finite and
# at most 100, one player rig, no unexpected error line) and that the resident memory stays
# flat. Exits non-zero when any level's soak fails; prints one summary line per level.
#   tools/soak.sh [build-folder]      (default build/release; RUVEVA_SOAK_SEED sets the seed)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game="$build/src/ruveva"
minutes=${RUVEVA_SOAK_MINUTES:-30}
seed=${RUVEVA_SOAK_SEED:-1}
[ -x "$game" ] || { echo "soak: no game at $game (build it first)" >&2; exit 2; }
frames=$((minutes * 60 * 60))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
# The title (every menu and whatever they lead to), then every scene that holds a level.
scenes="0 $(grep -l '"LevelController"' assets/scenes/*.json | sed -E 's|.*/([0-9]+)-.*|\1|' | sort -n | tr '\n' ' ')"
for scene in $scenes; do
  rm -rf "$work/run"
  mkdir -p "$work/run"
  out=$("$game" --headless --autoplay random --scene "$scene" --frames "$frames" --seed "$seed" \
    --data-dir "$work/run/data" --config-dir "$work/run/config" 2>/dev/null | grep '^\[bot\] ' | tail -1)
  status=${PIPESTATUS[0]}
  echo "scene $scene: ${out#\[bot\] }"
  [ "$status" = 0 ] || failed=1
done
exit $failed
