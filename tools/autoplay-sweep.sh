#!/usr/bin/env bash
# The bot's robustness sweep: the story and every pages map over many seeds and under changes that
# should not matter (another frame rate, a start a step off, the picture's size, a level kit's
# variant given as an assets folder), one line per run:
#   run seed variant -> finished|FAILED game-s deaths hides fortune (and where a failed run stopped)
#   tools/autoplay-sweep.sh [build-folder]   env: SEEDS="1 2 ..." MAPS="1 2 3 4 story" JOBS=6
#   VARIANTS="base fps30 fps50 nudge dieonce" (nudge: the bot takes a short seeded walk on arrival;
#   dieonce: it lets the Ruveva seize it once -- a line with more deaths than that is marked EXTRA;
#   sizeWxH, e.g. size1024x768 or size2340x1080: the picture's size, so the view's shape)
#   ASSETS_<name>=folder adds a variant played from another assets folder
#   a run is bounded to RUVEVA_AUTOPLAY_MINUTES game minutes (default 10 for a map, 20 for the story)
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/rel}
case $build in /*) game="$build/src/ruveva" ;; *) game="$PWD/$build/src/ruveva" ;; esac
[ -x "$game" ] || { echo "sweep: no game at $game" >&2; exit 2; }
seeds=${SEEDS:-$(seq 1 40)}
maps=${MAPS:-"1 2 3 4"}
variants=${VARIANTS:-"base fps30 fps50 nudge"}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
one() {  # map seed variant
  local map=$1 seed=$2 variant=$3 dir="$work/$1-$2-$3" extra=() run minutes
  case $map in story) run=story; minutes=20 ;; *) run=pages$map; minutes=10 ;; esac
  local frames=$((${RUVEVA_AUTOPLAY_MINUTES:-$minutes} * 60 * 60)) f
  f=$frames
  case $variant in
    base) ;;
    fps*) extra=(--fps "${variant#fps}"); f=$((frames * ${variant#fps} / 60)) ;;
    nudge) extra=(--autoplay-nudge) ;;
    size*) extra=(--size "${variant#size}") ;;
    dieonce) extra=(--autoplay-die-once) ;;
    *) local var="ASSETS_$variant"; extra=(--assets "${!var}") ;;
  esac
  mkdir -p "$dir"
  local lines out hides
  lines=$("$game" --headless --autoplay "$run" --seed "$seed" --frames "$f" "${extra[@]}" \
    --data-dir "$dir/data" --config-dir "$dir/config" 2>/dev/null | grep '^\[bot\] ')
  out=$(tail -1 <<<"$lines")
  hides=$(grep -c ': hid in ' <<<"$lines")
  local secs deaths fortune r note=""
  secs=$(sed -n 's/.* in \([0-9.]*\) game s.*/\1/p' <<<"$out")
  fortune=$(sed -n 's/.*fortune \([0-9]*\).*/\1/p' <<<"$out")
  deaths=$(sed -n 's/.*deaths \([0-9]*\).*/\1/p;s/.*gave up after \([0-9]*\) deaths.*/\1/p;s/.*died (\([0-9]*\)).*/\1/p' <<<"$out" | head -1)
  case $out in "[bot] finished "*) r=finished ;; *) r=FAILED; note=${out#\[bot\] } ;; esac
  if [ "$r" = finished ] && [ "$variant" = dieonce ] && [ "${deaths:-0}" -gt 1 ]; then
    note="EXTRA deaths: $(grep ': died (' <<<"$lines" | sed 's/^\[bot\] //' | tr '\n' ';')"
  fi
  printf '%-6s %3s %-7s %-8s %7s %3s %3s %5s  %s\n' "$run" "$seed" "$variant" "$r" "${secs:--}" "${deaths:--}" \
    "$hides" "${fortune:--}" "$note"
  rm -rf "$dir"
}
export -f one
export game work
for v in $variants; do var="ASSETS_$v"; [ -n "${!var:-}" ] && export "$var"; done
for map in $maps; do for v in $variants; do for s in $seeds; do echo "$map $s $v"; done; done; done |
  xargs -P "${JOBS:-6}" -L 1 bash -c 'one "$@"' _ | sort -k1,1 -k3,3 -k2,2n
