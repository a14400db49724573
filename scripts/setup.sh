#!/usr/bin/env bash
# Installs the Debian packages kanalsim needs, only those that are missing,
# with sudo when not run as root.
#   scripts/setup.sh          to build and run the program
#   scripts/setup.sh --tests  to build and run every test as well
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
if [ "${1:-}" = "--tests" ]; then
  packages+=(
    clang libc++-dev libc++abi-dev          # the core as the browser build compiles it
    xvfb xauth xdotool desktop-file-utils   # the real window and the install test
    python3                                 # the font tools' checks
  )
  # --- browser build and its Chromium tests (scripts/build-web.sh, tests/web) ---
  packages+=(emscripten chromium)
  command -v node >/dev/null || packages+=(nodejs npm)
  # --- end of browser build ---
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
