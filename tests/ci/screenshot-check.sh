#!/usr/bin/env bash
# Renders the picture-check room with Mesa's software GL and checks the PNG: under Xvfb when
# xvfb-run is there (bounded: one start in many can hang), else with SDL's offscreen driver.
#   tests/ci/screenshot-check.sh path/to/render_screenshot_scene OUT.png
set -uo pipefail
scene=$1
out=$2
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$(dirname "$out")"
rm -f "$out" "$out.expect"
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}

ran=""
if command -v xvfb-run > /dev/null 2>&1; then
  if timeout 120 xvfb-run -a -s '-screen 0 1280x720x24' "$scene" "$out" --frames 5; then
    ran="Xvfb"
  else
    echo "screenshot-check: the Xvfb run failed or timed out; trying the offscreen driver"
  fi
fi
if [ -z "$ran" ]; then
  if SDL_VIDEODRIVER=offscreen timeout 120 "$scene" "$out" --frames 5; then
    ran="offscreen"
  else
    echo "screenshot-check: FAIL: the scene could not be rendered"
    exit 1
  fi
fi
echo "screenshot-check: rendered with $ran"
python3 "$here/check-picture.py" "$out" "$out.expect"
