#!/usr/bin/env bash
# Installs the Debian packages kanalsim needs, only those that are missing,
# with sudo when not run as root.
#   scripts/setup.sh          to build and run the program
#   scripts/setup.sh --web    to build it for the browser as well (scripts/build-web.sh)
#   scripts/setup.sh --tests  to build and run every test (the browser build included)
set -euo pipefail

web=false
tests=false
for option in "$@"; do
  case "$option" in
    --web) web=true ;;
    --tests) web=true tests=true ;;
    *) echo "setup.sh: unknown option $option (use --web or --tests)" >&2; exit 2 ;;
  esac
done

packages=(
  build-essential cmake pkg-config
  libsdl2-dev libpng-dev libcli11-dev nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
)
if $tests; then
  packages+=(
    clang libc++-dev libc++abi-dev          # the core as the browser build compiles it
    libclang-rt-14-dev                      # libFuzzer and the sanitizers for clang (tests/fuzz)
    xvfb xauth xdotool desktop-file-utils   # the real window and the install test
    python3                                 # the font tools and their checks
    valgrind time                           # the memory check of the tour, peak memory
    pcf2bdf xfonts-75dpi xfonts-base console-setup-linux  # the fonts' sources (tools/fonts)
    ngspice                                 # runs the netlists of the designs
  )
fi
# --- browser build and its Chromium and Firefox tests (scripts/build-web.sh, tests/web) ---
if $web; then packages+=(emscripten); fi  # Debian's: the browser build works offline
if $tests; then
  packages+=(chromium firefox-esr)
  command -v node >/dev/null || packages+=(nodejs npm)
fi
# --- end of browser build ---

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
