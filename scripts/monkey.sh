#!/usr/bin/env bash
# Runs the monkey test of the real window for as long as one wants, under AddressSanitizer and
# UndefinedBehaviorSanitizer, optimised so that long runs finish in reasonable time:
#   scripts/monkey.sh [STEPS] [SEED]      (default 100000 steps, seed 1)
# Builds into build-monkey/. The seed is printed with any failure; the same seed replays the
# same sequence.
set -euo pipefail
cd "$(dirname "$0")/.."
steps=${1:-100000}
seed=${2:-1}
cmake -S . -B build-monkey -DSTERNKARTE_SANITIZE=ON -DSTERNKARTE_TESTS=ON -DSTERNKARTE_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-monkey -j"$(nproc)" --target monkey
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
exec build-monkey/tests/monkey/monkey --steps "$steps" --seed "$seed"
