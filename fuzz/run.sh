#!/bin/sh
# Builds the save-reader fuzzer with clang-16 (libFuzzer + ASan + UBSan) in its own build folder
# and runs it for SECONDS (default 60) over a corpus seeded from the save fixtures and the
# committed regression inputs. Inputs that crash it are copied to fuzz/regressions/ (commit
# them: the normal test suite replays that folder) and the script exits 1.
# usage: fuzz/run.sh [SECONDS]     env: RUVEVA_FUZZ_BUILD (build folder), CXX (default clang++-16)
set -eu
seconds=${1:-60}
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/.." && pwd)
build=${RUVEVA_FUZZ_BUILD:-$root/build-fuzz}
fixtures=$root/tests/fixtures/nrbf

cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER="${CXX:-clang++-16}" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target nrbf_fuzz -j"$(nproc)" >/dev/null

corpus="$build/corpus"
crashes="$build/crashes"
mkdir -p "$corpus" "$crashes"
for f in "$fixtures"/*.dat "$fixtures"/*.txt "$fixtures"/variants/*.dat "$fixtures"/invalid/*.dat \
         "$here"/regressions/*; do
  [ -f "$f" ] && cp "$f" "$corpus/"
done
rm -f "$crashes"/*

status=0
ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1} "$build/nrbf_fuzz" "$corpus" \
  -max_total_time="$seconds" -max_len=65536 -timeout=10 -rss_limit_mb=1024 \
  -artifact_prefix="$crashes/" -print_final_stats=1 || status=$?

found=0
for f in "$crashes"/*; do
  [ -f "$f" ] || continue
  cp "$f" "$here/regressions/"
  echo "fuzz: new failing input saved as fuzz/regressions/$(basename "$f"); commit it"
  found=1
done
if [ "$status" -ne 0 ] || [ "$found" -ne 0 ]; then
  echo "fuzz: FAILED (exit $status)"
  exit 1
fi
echo "fuzz: no failure in $seconds s"
