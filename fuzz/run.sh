#!/bin/sh
# Builds the fuzzers with clang-16 (libFuzzer + ASan + UBSan with the float-to-int check) in
# their own build folder and runs them for SECONDS in all (default 60): half for the save-file
# readers, a third for the scene loader, the rest for the input-script reader. Each starts from
# a corpus seeded from the repository (save fixtures; shipped scenes and templates; input
# scripts) and its committed regression inputs. Inputs that crash a fuzzer are copied to its
# regression folder (fuzz/regressions/, fuzz/scene-regressions/, fuzz/script-regressions/:
# commit them, the test suite replays those folders) and the script exits 1.
# usage: fuzz/run.sh [SECONDS]     env: RUVEVA_FUZZ_BUILD (build folder), CXX (default clang++-16)
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${RUVEVA_FUZZ_BUILD:-$root/build-fuzz}
fixtures=$root/tests/fixtures/nrbf

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="${CXX:-clang++-16}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target nrbf_fuzz scene_fuzz script_fuzz -j"$(nproc)" >/dev/null

save_seconds=$((seconds / 2))
scene_seconds=$((seconds / 3))
script_seconds=$((seconds - save_seconds - scene_seconds))
[ "$save_seconds" -ge 1 ] || save_seconds=1
[ "$scene_seconds" -ge 1 ] || scene_seconds=1
[ "$script_seconds" -ge 1 ] || script_seconds=1

# seed NAME FILE...: copies the files that exist (not the folders' notes) into NAME's corpus.
seed() {
  corpus="$build/corpus-$1"
  shift
  mkdir -p "$corpus"
  for f in "$@"; do
    case "$f" in *.md) continue ;; esac
    [ -f "$f" ] && cp "$f" "$corpus/"
  done
  return 0
}

seed nrbf "$fixtures"/*.dat "$fixtures"/*.txt "$fixtures"/variants/*.dat "$fixtures"/invalid/*.dat \
  "$here"/regressions/*
seed scene "$root"/assets/scenes/*.json "$here"/scene-seeds/* "$here"/scene-regressions/*
# A template is seeded as a scene holding its object tree.
find "$root/assets/templates" "$here/scene-templates" -name '*.json' | while read -r t; do
  { printf '{"objects": ['; cat "$t"; printf ']}'; } >"$build/corpus-scene/template-$(basename "$t")"
done
seed script "$root"/tests/e2e/*.input "$root"/tests/platform/input/*.input "$here"/script-regressions/*

failed=0
# fuzz NAME SECONDS REGRESSIONS [libFuzzer flags]
fuzz() {
  name=$1 time=$2 regressions=$3
  shift 3
  crashes="$build/crashes-$name"
  mkdir -p "$crashes"
  rm -f "$crashes"/*
  status=0
  ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$build/${name}_fuzz" "$build/corpus-$name" "$@" \
    -max_total_time="$time" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
    -artifact_prefix="$crashes/" -print_final_stats=1 || status=$?
  found=0
  for f in "$crashes"/*; do
    [ -f "$f" ] || continue
    cp "$f" "$regressions/"
    echo "fuzz: new failing input of ${name}_fuzz saved as ${regressions#"$root"/}/$(basename "$f"); commit it"
    found=1
  done
  if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
    echo "fuzz: ${name}_fuzz FAILED (exit $status)"
    failed=1
  else
    echo "fuzz: ${name}_fuzz: no failure in $time s"
  fi
}

fuzz nrbf "$save_seconds" "$here/regressions"
fuzz scene "$scene_seconds" "$here/scene-regressions" -dict="$here/scene.dict"
fuzz script "$script_seconds" "$here/script-regressions"

if [ "$failed" -ne 0 ]; then
  echo "fuzz: FAILED"
  exit 1
fi
echo "fuzz: no failure in $seconds s"
