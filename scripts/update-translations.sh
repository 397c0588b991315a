#!/usr/bin/env bash
# Brings resources/translations/sternkarte_en.ts up to date with the German texts of app/, core/
# and chart/: new texts come in unfinished, texts that are gone leave, finished translations stay.
# Then translate the unfinished ones (Qt Linguist, or by editing the .ts) and commit the file.
#   scripts/update-translations.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build="${1:-build}"
cmake --build "$build" --target sternkarte_update_translations
grep -c 'type="unfinished"' resources/translations/sternkarte_en.ts | sed 's/^/unfinished: /' || true
