#!/usr/bin/env bash
# Full screen on a 1920 x 1080 screen under Xvfb, with or without a window
# manager: F11 fills the height with the picture (1440 x 1080, centred,
# black bars left and right; each picture pixel's centre in its colour),
# F11 again gives the exact window back, also after a second round; a start
# with --fullscreen does the same, and --scaling integer keeps scale 2.
#   sdl_fullscreen_test.sh KANALSIM X11_CAPTURE OUTPUT_DIR wm|nowm
set -u

if [ $# -ne 4 ]; then
  echo "usage: $0 KANALSIM X11_CAPTURE OUTPUT_DIR wm|nowm" >&2
  exit 2
fi
kanalsim=$(realpath "$1")
capture=$2
out=$3
manager=$4

for tool in Xvfb xdotool xprop openbox; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is not installed (scripts/setup.sh --tests installs it)"
    exit 1
  fi
done

rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/xvfb_session.sh"
wm_pid=""
trap 'stop "$wm_pid"; stop_session' EXIT

fail() { report_failure "$*" "$out"/kanalsim.log "$out"/openbox.log; }

"$kanalsim" --headless --keys '' --screenshot "$out/start-expected.png" || fail "headless run failed"

start_xvfb "$out" 1920x1080x24 || fail "Xvfb did not start"
if [ "$manager" = wm ]; then
  HOME=$out openbox --sm-disable >"$out/openbox.log" 2>&1 &
  wm_pid=$!
  for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
    sleep 0.1
  done
  xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id' || fail "openbox did not start"
fi

window=""
launch() {  # OPTIONS...
  SDL_VIDEODRIVER=x11 "$kanalsim" --mute "$@" >"$out/kanalsim.log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --name '^kanalsim$' | head -n 1)
  [ -n "$window" ] || fail "no window named kanalsim appeared on $DISPLAY"
}

key() {
  kill -0 "$app_pid" 2>/dev/null || fail "kanalsim ended early"
  xdotool key --window "$window" "$@"
}

# Captures until a settled frame shows the start picture in AREA (X,Y,W,H),
# or at a whole-number scale filling the window without one.
shows() {  # NAME [AREA]
  local area=()
  [ $# -eq 2 ] && area=(--area "$2")
  "$capture" --window "$window" --compare "$out/start-expected.png" "${area[@]}" --out "$out/$1.png" \
    --timeout-ms 30000 >/dev/null ||
    fail "$1: the window does not show the picture ${2:-whole} (closest capture $1.png, summary $1.png.txt)"
  echo "$1: $(xdotool getwindowgeometry "$window" | tr -s ' \n' ' ')shows the picture ${2:-whole}"
}

launch --scale 2
shows windowed
key F11
shows full-screen 240,0,1440,1080
key F11
shows windowed-again
key F11
shows full-screen-again 240,0,1440,1080
key F11
shows windowed-at-last
stop "$app_pid"

launch --fullscreen
shows started-full-screen 240,0,1440,1080
key F11
shows started-full-screen-then-windowed
stop "$app_pid"

launch --fullscreen --scaling integer
shows integer-full-screen 320,60,1280,960
stop "$app_pid"
app_pid=""
echo "PASS"
