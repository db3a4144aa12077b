#!/usr/bin/env bash
# The autoplay bot's finishing check: every built pages map (and the story, once its walkthrough
# covers the house) played headless from the title with a fixed seed, each bounded to
# RUVEVA_AUTOPLAY_MINUTES game minutes (default 20). Prints each run's last line (its summary,
# or where it stopped) and exits non-zero when any run did not finish.
#   tools/autoplay.sh [build-folder] [run...]   (default build/release; runs: pages1..pages4 story)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
shift || true
game="$build/src/ruveva"
[ -x "$game" ] || { echo "autoplay: no game at $game (build it first)" >&2; exit 2; }
runs=${*:-"pages1 pages2 pages3 pages4 story"}
frames=$((${RUVEVA_AUTOPLAY_MINUTES:-20} * 60 * 60))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for run in $runs; do
  case $run in
    pages[1-4]) ls assets/scenes/$((${run#pages} == 1 ? 19 : ${run#pages} + 19))-*.json >/dev/null 2>&1 || {
      echo "$run: the map is not built yet"; continue; } ;;
  esac
  rm -rf "$work/run"
  mkdir -p "$work/run"
  out=$("$game" --headless --autoplay "$run" --seed "${RUVEVA_AUTOPLAY_SEED:-1}" --frames "$frames" \
    --data-dir "$work/run/data" --config-dir "$work/run/config" 2>/dev/null | grep '^\[bot\] ' | tail -1)
  status=${PIPESTATUS[0]}
  echo "$run: ${out#\[bot\] }"
  [ "$status" = 0 ] || failed=1
done
exit $failed
