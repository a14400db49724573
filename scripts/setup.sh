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
  libsdl2-dev libpng-dev nlohmann-json3-dev
  dpkg-dev file                           # the package target: CPack's dpkg-shlibdeps and file
  libgtest-dev libgmock-dev libbenchmark-dev
  libngspice0                             # the simulation of a design (F8); kanalsim runs without it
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
# --- a window manager for the window tests (tests/xvfb): full screen and titles as a desktop has them ---
if $tests; then packages+=(openbox x11-utils); fi  # x11-utils: xprop
# --- end of window manager ---
# --- Debian package (cmake --build --preset release --target package, tests/package) ---
if $tests; then
  packages+=(lintian man-db groff-base)  # the package's checks
fi
# --- end of Debian package ---
# --- browser build and its Chromium and Firefox tests (scripts/build-web.sh, tests/web) ---
if $web; then
  packages+=(emscripten)  # Debian's: the program's browser build works offline
  command -v npm >/dev/null || packages+=(nodejs npm)  # the simulator comes from npm
fi
if $tests; then packages+=(chromium firefox-esr); fi
# --- end of browser build ---

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

# Another installation (a second setup.sh, unattended-upgrades) may hold
# apt's or dpkg's lock; apt-get then fails at once, so wait for it.
lock_wait="${KANALSIM_APT_LOCK_WAIT:-600}"  # seconds in all, from the first held lock
lock_poll="${KANALSIM_APT_LOCK_POLL:-5}"    # seconds between tries
lock_deadline=""  # set when the waiting starts

# The lock apt-get could not get and who holds it, from its errors; empty
# when it failed for another reason.
held_lock() {
  local line lock
  line="$(grep -m 1 'Could not get lock ' "$1")" || return 0
  line="${line#*Could not get lock }"  # /var/lib/apt/lists/lock. It is held by process 5 (apt-get)
  lock="${line%% *}"
  echo -n "${lock%.}"
  [[ "$line" != *"held by "* ]] || echo -n ", held by ${line#*held by }"
  echo
}

# apt-get with its arguments, tried again while the lock is held.
apt_get() {
  local errors lock status
  errors="$(mktemp)"
  while :; do
    status=0
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get "$@" 2>"$errors" || status=$?
    lock="$(held_lock "$errors")"
    if [ "$status" -eq 0 ] || [ -z "$lock" ]; then
      cat "$errors" >&2
      rm -f "$errors"
      return "$status"
    fi
    if [ -z "$lock_deadline" ]; then
      lock_deadline=$((SECONDS + lock_wait))
      echo "setup.sh: waiting for another package installation to finish" \
        "(the lock $lock), at most ${lock_wait} s ..."
    elif [ "$SECONDS" -ge "$lock_deadline" ]; then
      rm -f "$errors"
      echo "setup.sh: gave up after ${lock_wait} s waiting for another package installation" \
        "to finish (the lock $lock). Let it finish, then run scripts/setup.sh again." >&2
      return 1
    fi
    sleep "$lock_poll"
  done
}

echo "Installing: ${missing[*]}"
apt_get update -qq
apt_get install -y -qq --no-install-recommends "${missing[@]}"
