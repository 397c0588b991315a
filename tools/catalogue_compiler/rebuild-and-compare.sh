#!/usr/bin/env bash
# Rebuild the star catalogues from their inputs and compare them byte for byte with
# the committed ones in resources/catalogues/.
#
#   tools/catalogue_compiler/rebuild-and-compare.sh [SCRATCH]
#
# Downloads the pinned packages into SCRATCH (default: a new temporary folder, removed
# afterwards), checks them and the nearby-star table against the SHA-256 sums in
# README.md beside this script, compiles into SCRATCH/out and compares. Exits non-zero
# on any difference, printing the first differing lines. Needs Debian's apt-get (as
# root), npm, dpkg-deb, tar, sha256sum and python3; about 330 MB of downloads.
# Run it before committing catalogue changes; CI does not (it downloads packages).
set -euo pipefail

here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
repo=$(cd "$here/../.." && pwd)
committed="$repo/resources/catalogues"

if [ $# -gt 0 ]; then
    work=$1
    mkdir -p "$work"
    work=$(cd "$work" && pwd)
else
    work=$(mktemp -d "${TMPDIR:-/tmp}/catalogue-rebuild.XXXXXX")
    trap 'rm -rf "$work"' EXIT
fi

# The expected checksums: the lines "<sha256>  <file>" of README.md.
sums="$work/inputs.sha256"
grep -E '^[0-9a-f]{64}  [^ ]+$' "$here/README.md" > "$sums"
[ "$(wc -l < "$sums")" -eq 5 ] || { echo "README.md does not list five checksums" >&2; exit 1; }

cd "$work"
fresh() {   # true when the file is there with its expected checksum
    [ -f "$1" ] && grep -F "  $1" "$sums" | sha256sum --check --status
}
if ! fresh stellarium-data_0.22.2-1_all.deb || ! fresh python3-astropy_5.2.1-2+deb12u1_amd64.deb \
        || ! fresh 'kstars-data_5%3a3.6.2-2_all.deb'; then
    if ! apt-get download stellarium-data=0.22.2-1 python3-astropy=5.2.1-2+deb12u1 kstars-data=5:3.6.2-2; then
        apt-get update -qq
        apt-get download stellarium-data=0.22.2-1 python3-astropy=5.2.1-2+deb12u1 kstars-data=5:3.6.2-2
    fi
fi
fresh d3-celestial-0.7.35.tgz || npm pack --silent d3-celestial@0.7.35 > /dev/null
cp "$here/nearby-stars.csv" nearby-stars.csv

echo "checking the inputs:"
sha256sum --check "$sums"

rm -rf root package out
mkdir -p root out
dpkg-deb --fsys-tarfile stellarium-data_0.22.2-1_all.deb | tar x -C root --wildcards \
    './usr/share/stellarium/stars/default/*' './usr/share/stellarium/data/constellation_boundaries.dat' \
    './usr/share/stellarium/nebulae/default/*' \
    './usr/share/stellarium/translations/stellarium-skycultures/de.qm' './usr/share/doc/stellarium-data/copyright'
dpkg -x python3-astropy_5.2.1-2+deb12u1_amd64.deb root
dpkg-deb --fsys-tarfile 'kstars-data_5%3a3.6.2-2_all.deb' | tar x -C root \
    ./usr/share/kstars/OpenNGC.kscat ./usr/share/kstars/asteroids.dat ./usr/share/kstars/comets.dat \
    ./usr/share/doc/kstars-data/copyright
tar xzf d3-celestial-0.7.35.tgz

python3 "$here/compile_catalogues.py" --src "$work" --nearby "$work/nearby-stars.csv" --out "$work/out"

status=0
names=$( (cd "$committed" && ls) ; (cd out && ls) )
for name in $(echo "$names" | sort -u); do
    if [ ! -f "$committed/$name" ] || [ ! -f "out/$name" ]; then
        echo "DIFFERENT: $name exists on one side only"
        status=1
    elif ! cmp -s "$committed/$name" "out/$name"; then
        echo "DIFFERENT: $name (first differing lines, < committed, > rebuilt):"
        diff "$committed/$name" "out/$name" | head -n 12 | tr -d '\r' || true
        status=1
    fi
done
if [ $status -eq 0 ]; then
    echo "identical: the rebuilt catalogues match resources/catalogues/ byte for byte"
fi
exit $status
