#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: under AddressSanitizer +
# UndefinedBehaviorSanitizer, then a bounded fuzzing run of the save, scene and script readers, then
# the release build.
# RUVEVA_SKIP_SANITIZE=1 skips the sanitizer pass; RUVEVA_FUZZ_SECONDS sets the fuzzing time.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh test
jobs=$(nproc)

# No debug information in the test builds: it doubles the compile time and CI never reads it
# (the sanitizer build keeps line tables for its reports).
# RUVEVA_TESTS=ON mends a build folder configured without tests (older play.sh runs shared it).
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" \
  -DRUVEVA_TESTS=ON
cmake --build build/release -j"$jobs"

if [ "${RUVEVA_SKIP_SANITIZE:-0}" != 1 ]; then
  cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DRUVEVA_SANITIZE=ON \
    -DRUVEVA_TESTS=ON -DRUVEVA_BENCH=OFF
  cmake --build build/sanitize -j"$jobs"
  # GL and SDL libraries leak small blocks of their own; tests that touch them carry the
  # label "gl" and run with leak checking off.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --no-tests=error --test-dir build/sanitize --output-on-failure -j"$jobs" -LE gl
  ASAN_OPTIONS=detect_leaks=0:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --no-tests=error --test-dir build/sanitize --output-on-failure -j"$jobs" -L gl
fi

if [ -x fuzz/run.sh ]; then
  fuzz/run.sh "${RUVEVA_FUZZ_SECONDS:-60}"
fi

# The release pass runs last so that its summary closes the output.
ctest --no-tests=error --test-dir build/release --output-on-failure -j"$jobs"
