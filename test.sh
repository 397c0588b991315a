#!/usr/bin/env bash
# Installs what is missing, builds Sternkarte with its tests and benchmarks (warnings are errors), runs every test,
# then builds and runs the whole suite once more under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh test
jobs=$(nproc)

cmake -S . -B build -DSTERNKARTE_TESTS=ON -DSTERNKARTE_BENCH=ON -DSTERNKARTE_SANITIZE=OFF -DSTERNKARTE_WERROR=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DSTERNKARTE_SANITIZE=ON -DSTERNKARTE_TESTS=ON -DSTERNKARTE_BENCH=OFF -DSTERNKARTE_WERROR=ON -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-sanitize -j"$jobs"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
