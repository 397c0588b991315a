#!/usr/bin/env bash
# Installs the Debian packages Sternkarte needs, but only those that are missing. Uses sudo when
# not run as root.
#   install-deps.sh run    what building and running the program needs
#   install-deps.sh test   that, and what the tests and benchmarks need
set -euo pipefail
packages=(
  build-essential cmake pkg-config
  qt6-base-dev qt6-svg-dev qt6-translations-l10n libgl-dev
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools  # lrelease and lupdate: the English texts
  zlib1g-dev
  liberfa-dev
  libindi-dev
  fonts-dejavu-core
  tzdata
)
case "${1:-test}" in
  run) ;;
  test) packages+=(libgtest-dev googletest libbenchmark-dev libswe-dev xvfb xdotool lintian appstream desktop-file-utils poppler-utils indi-bin python3) ;; # libswe: benchmark reference only; Xvfb and xdotool: the program driven in a real X server; lintian, appstream, desktop-file-utils: the package checked; poppler-utils: pdftotext reads the names back from a saved PDF; indi-bin: the INDI server and its telescope simulator for the telescope's tests; python3: the hostile INDI server of the telescope's tests
  *) echo "usage: $0 run|test" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
