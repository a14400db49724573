#!/usr/bin/env bash
# What the desktop window costs while it waits for a key, under Xvfb:
#   scripts/measure-idle-cpu.sh [KANALSIM [X11_CAPTURE]]
# Without arguments it builds the release preset and measures that. Reports
#   - the share of one core (from /proc/PID/stat) and the wake-ups a second
#     (voluntary context switches of all threads, /proc/PID/task/*/status) over
#     IDLE_SECONDS (default 10) at the main menu, whose "?" blinks, and on
#     the still notes panel after F1;
#   - the start-up time from launch to the first shown frame (the main menu
#     on the screen, its "?" lit or not), the median of STARTS (default 9)
#     launches.
# Sound goes wherever SDL sends it; SDL_AUDIODRIVER=dummy stands in for a
# sound card on a machine without one.
set -euo pipefail
cd "$(dirname "$0")/.."

idle_seconds=${IDLE_SECONDS:-10}
starts=${STARTS:-9}
if [ $# -ge 1 ]; then
  kanalsim=$(realpath "$1")
  capture=$(realpath "${2:-build/release/tests/xvfb/x11_capture}")
else
  cmake --preset release >/dev/null
  cmake --build --preset release -j8 --target kanalsim x11_capture >/dev/null
  kanalsim=$PWD/build/release/kanalsim
  capture=$PWD/build/release/tests/xvfb/x11_capture
fi
for tool in Xvfb xdotool; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed (scripts/setup.sh --tests)" >&2; exit 1; }
done

work=$(mktemp -d)
. tests/xvfb/xvfb_session.sh
trap 'stop_session; rm -rf "$work"' EXIT

# Room for the default scale 2 window.
start_xvfb "$work" 1920x1080x24 || { echo "Xvfb did not start" >&2; exit 1; }

"$kanalsim" --headless --screenshot "$work/menu.png"
# The main menu's blinking "?" (x, y, width, height): lit or dark, the menu is on the screen.
prompt=362,286,14,16

launch() {
  "$kanalsim" "$@" >>"$work/kanalsim.log" 2>&1 &
  app_pid=$!
}

# Microseconds since the epoch, without starting a process.
now_us() { echo "${EPOCHREALTIME/./}"; }

echo "start-up to the first shown frame ($starts launches):"
times=()
for _ in $(seq "$starts"); do
  started=$(now_us)
  launch
  shown=$("$capture" --name kanalsim --compare "$work/menu.png" --ignore "$prompt" --first --timeout-ms 10000 \
    --out "$work/start.png")
  times+=($(( (${shown##* at } / 1000 - started) / 1000 )))
  stop "$app_pid"
  app_pid=""
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "  median ${sorted[$((starts / 2))]} ms (min ${sorted[0]}, max ${sorted[$((starts - 1))]}; all: ${times[*]})"

cpu_ticks() {  # utime + stime of the whole process
  local stat
  stat=$(<"/proc/$app_pid/stat")
  stat=${stat##*) }
  read -r -a fields <<<"$stat"
  echo $(( fields[11] + fields[12] ))
}

measure() {  # WHAT [KEY]
  launch
  "$capture" --name kanalsim --compare "$work/menu.png" --timeout-ms 20000 --out "$work/idle.png" >/dev/null
  if [ $# -ge 2 ]; then
    xdotool key --window "$(xdotool search --name '^kanalsim$' | head -n 1)" "$2"
    sleep 1
  fi
  local t0 c0 s0 t1 c1 s1 hz
  hz=$(getconf CLK_TCK)
  t0=$(now_us) c0=$(cpu_ticks) s0=$(wakeups)
  sleep "$idle_seconds"
  t1=$(now_us) c1=$(cpu_ticks) s1=$(wakeups)
  awk -v what="$1" -v dt=$(( t1 - t0 )) -v dc=$(( c1 - c0 )) -v ds=$(( s1 - s0 )) -v hz="$hz" 'BEGIN {
    printf "  %-32s %5.2f %% of one core, %6.1f wake-ups/s\n", what, 100 * dc / hz / (dt / 1e6), ds / (dt / 1e6) }'
  stop "$app_pid"
  app_pid=""
}

echo "idle over $idle_seconds s:"
measure "main menu (blinking \"?\")"
measure "notes panel after F1 (still)" F1
