#!/usr/bin/env bash
# The bot's robustness sweep: every pages map over many seeds and under changes that should not
# matter (another frame rate, a level kit's variant given as an assets folder), one line per run:
#   map seed variant -> finished|FAILED game-s deaths hides (closets the bot hid in)
#   tools/autoplay-sweep.sh [build-folder]   env: SEEDS="1 2 ..." MAPS="1 2 3 4" JOBS=6
#   VARIANTS="base fps30 fps50 nudge" (nudge: the bot takes a short seeded walk on arrival;
#   sizeWxH, e.g. size1024x768 or size2340x1080: the picture's size, so the view's shape)
#   ASSETS_<name>=folder adds a variant played from another assets folder
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/rel}
game="$PWD/$build/src/ruveva"
[ -x "$game" ] || { echo "sweep: no game at $game" >&2; exit 2; }
seeds=${SEEDS:-$(seq 1 40)}
maps=${MAPS:-"1 2 3 4"}
variants=${VARIANTS:-"base fps30 fps50 nudge"}
frames=$((${RUVEVA_AUTOPLAY_MINUTES:-10} * 60 * 60))
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
one() {  # map seed variant
  local map=$1 seed=$2 variant=$3 dir="$work/$1-$2-$3" extra=() f=$frames
  case $variant in
    base) ;;
    fps*) extra=(--fps "${variant#fps}"); f=$((frames * ${variant#fps} / 60)) ;;
    nudge) extra=(--autoplay-nudge) ;;
    size*) extra=(--size "${variant#size}") ;;
    *) local var="ASSETS_$variant"; extra=(--assets "${!var}") ;;
  esac
  mkdir -p "$dir"
  local lines out hides
  lines=$("$game" --headless --autoplay "pages$map" --seed "$seed" --frames "$f" "${extra[@]}" \
    --data-dir "$dir/data" --config-dir "$dir/config" 2>/dev/null | grep '^\[bot\] ')
  out=$(tail -1 <<<"$lines")
  hides=$(grep -c ': hid in ' <<<"$lines")
  local secs deaths
  secs=$(sed -n 's/.* in \([0-9.]*\) game s.*/\1/p' <<<"$out")
  deaths=$(sed -n 's/.*deaths \([0-9]*\).*/\1/p;s/.*gave up after \([0-9]*\) deaths.*/\1/p;s/.*died (\([0-9]*\)).*/\1/p' <<<"$out" | head -1)
  case $out in "[bot] finished "*) r=finished ;; *) r=FAILED ;; esac
  printf 'pages%s %3s %-6s %-8s %7s %3s %3s  %s\n' "$map" "$seed" "$variant" "$r" "${secs:--}" "${deaths:--}" "$hides" \
    "$([ "$r" = FAILED ] && echo "${out#\[bot\] }")"
  rm -rf "$dir"
}
export -f one
export game frames work
for v in $variants; do var="ASSETS_$v"; [ -n "${!var:-}" ] && export "$var"; done
for map in $maps; do for v in $variants; do for s in $seeds; do echo "$map $s $v"; done; done; done |
  xargs -P "${JOBS:-6}" -L 1 bash -c 'one "$@"' _ | sort -k1,1 -k3,3 -k2,2n
