#!/bin/sh
# The vector exports of the whole sky with the faint stars, each as a new process, the way a user
# runs them: wall-clock and CPU seconds, the peak resident memory and the size of the file.
#   bench/export_process.sh [PROGRAM] [REPEATS]   (PROGRAM: build/app/sternkarte by default)
# Run by hand (not in CI): the figures depend on the machine and its load.
set -eu
program=${1:-build/app/sternkarte}
repeats=${2:-3}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for format in svg pdf; do
    i=0
    while [ "$i" -lt "$repeats" ]; do
        QT_QPA_PLATFORM=offscreen /usr/bin/time -f "$format: %e s wall, %U+%S s CPU, %M KB peak" \
            "$program" --render "$out/sky.$format" --tief --mag 10.5 --zoom 0.5 --centre 0,0 --date 2024-06-01 --time 22:00
        echo "$format file: $(wc -c < "$out/sky.$format") bytes"
        i=$((i + 1))
    done
done
