#!/usr/bin/env bash
# Installs what is missing, builds Sternkarte and starts it.
set -euo pipefail
cd "$(dirname "$0")"
scripts/install-deps.sh run
cmake -S . -B build -DSTERNKARTE_TESTS=OFF -DSTERNKARTE_BENCH=OFF -DSTERNKARTE_SANITIZE=OFF -DSTERNKARTE_WERROR=OFF >/dev/null
cmake --build build -j"$(nproc)" --target sternkarte
exec build/app/sternkarte
