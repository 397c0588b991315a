#!/usr/bin/env bash
# Fuzzes every target with libFuzzer under AddressSanitizer and UndefinedBehaviorSanitizer.
#   scripts/fuzz.sh [SECONDS_PER_TARGET] [TARGET ...]     (default 60 seconds, every target)
# Builds with clang into build-fuzz/. Each target starts from its committed corpus
# (fuzz/corpus/<target>) and grows a scratch corpus in build-fuzz/corpus/<target>; a crash is
# written to build-fuzz/findings/<target>/ and stops that target. Copy a finding into
# fuzz/corpus/<target>/ once it is fixed: CTest replays the corpus on every test run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=(fuzz_angle_text fuzz_year_field fuzz_catalogue_text fuzz_inflate fuzz_star_info fuzz_typed_date
  fuzz_place_lookup fuzz_search fuzz_sky_positions fuzz_start_options fuzz_faint_stars fuzz_milky_way fuzz_indi_stream
  fuzz_settings_text)
for t in clang clang++; do command -v $t >/dev/null || { echo "fuzz.sh: $t is missing (apt-get install clang libclang-rt-14-dev)"; exit 2; }; done

cmake -S . -B build-fuzz -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DSTERNKARTE_FUZZ=ON -DSTERNKARTE_SANITIZE=ON -DSTERNKARTE_TESTS=OFF -DSTERNKARTE_BENCH=OFF >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]}"
status=0
for t in "${targets[@]}"; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/findings/$t"
  echo "== $t for ${seconds}s"
  if ! UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 ASAN_OPTIONS=detect_leaks=1 \
      "build-fuzz/fuzz/$t" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="build-fuzz/findings/$t/" "build-fuzz/corpus/$t" "fuzz/corpus/$t" 2>"build-fuzz/$t.log"; then
    echo "   FOUND a fault: see build-fuzz/$t.log and build-fuzz/findings/$t/"
    status=1
  fi
  grep -E "stat::number_of_executed_units|stat::peak_rss_mb" "build-fuzz/$t.log" | sed 's/^/   /' || true
done
exit $status
