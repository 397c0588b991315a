#!/usr/bin/env bash
# The start of the window as a whole process, from the program's start to its first chart:
# CPU seconds (user and system), wall seconds and peak memory of each new process, medians of
# RUNS runs. Run by hand (not in CI), from the source folder:
#
#   bench/startup.sh [PROGRAM [BASELINE_PROGRAM]]      (default: build/app/sternkarte)
#
# The program ends itself once its first chart is painted (STERNKARTE_END_AFTER_FIRST_PAINT=1).
# The platform is offscreen unless QT_QPA_PLATFORM says otherwise; STARTUP_XVFB=1 runs it in a
# real X server (Xvfb) instead. With a BASELINE_PROGRAM the two run in turn, A B A B, so both
# see the same load. farm-bench is used where it is installed, otherwise /usr/bin/time.
# Goal: 0.25 s CPU and 50 MB to the first window.
set -euo pipefail
program=${1:-build/app/sternkarte}
baseline=${2:-}
runs=${RUNS:-9}
arguments=(--date 2004-10-29 --time 21:00)
export STERNKARTE_END_AFTER_FIRST_PAINT=1

if [ "${STARTUP_XVFB:-0}" = 1 ]; then
  display=:$((150 + RANDOM % 100))
  Xvfb "$display" -screen 0 1400x1000x24 >/dev/null 2>&1 &
  xvfb=$!
  trap 'kill "$xvfb" 2>/dev/null' EXIT
  sleep 0.7
  export DISPLAY=$display
  export QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
fi
echo "platform: $QT_QPA_PLATFORM; load: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"

if command -v farm-bench >/dev/null; then
  if [ -n "$baseline" ]; then
    exec farm-bench -n "$runs" --timeout 600 --vs "$baseline ${arguments[*]}" -- "$program" "${arguments[@]}"
  fi
  exec farm-bench -n "$runs" --timeout 600 -- "$program" "${arguments[@]}"
fi

# Without farm-bench: /usr/bin/time for every run, then the medians.
once() { # PROGRAM -> one line "cpu_s wall_s peak_MB"
  /usr/bin/time -f '%U %S %e %M' "$1" "${arguments[@]}" 2>&1 >/dev/null | tail -1 |
    awk '{ printf "%.3f %.3f %.1f\n", $1 + $2, $3, $4 / 1024 }'
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
report() { # NAME FILE
  printf '%s: cpu %s s, wall %s s, peak %s MB (medians of %s)\n' "$1" \
    "$(cut -d' ' -f1 "$2" | median)" "$(cut -d' ' -f2 "$2" | median)" "$(cut -d' ' -f3 "$2" | median)" "$runs"
}
a=$(mktemp)
b=$(mktemp)
trap 'rm -f "$a" "$b"; [ -n "${xvfb:-}" ] && kill "$xvfb" 2>/dev/null' EXIT
once "$program" >/dev/null # warm-up, not counted
[ -n "$baseline" ] && once "$baseline" >/dev/null
for _ in $(seq "$runs"); do
  once "$program" >>"$a"
  if [ -n "$baseline" ]; then once "$baseline" >>"$b"; fi
done
report "$program" "$a"
if [ -n "$baseline" ]; then report "$baseline" "$b"; fi
exit 0
