#!/usr/bin/env bash
# The desktop window under Xvfb shows exactly the picture the headless run of
# the same keys writes.
#   sdl_window_test.sh KANALSIM X11_CAPTURE OUTPUT_DIR [SCALE]
# The window is shown at SCALE (default 1); every window pixel is compared.
# Exit 0 all pictures match, 1 a mismatch or failure (Xvfb or xdotool
# missing included: scripts/setup.sh --tests installs them).
set -u

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 KANALSIM X11_CAPTURE OUTPUT_DIR [SCALE]" >&2
  exit 2
fi
kanalsim=$1
capture=$2
out=$3
scale=${4:-1}

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "FAIL: $tool is not installed (scripts/setup.sh --tests installs xvfb and xdotool)"
    exit 1
  fi
done

rm -rf "$out"
mkdir -p "$out"
. "$(dirname "$0")/xvfb_session.sh"
trap stop_session EXIT

fail() {
  echo "FAIL: $*"
  for log in "$out"/kanalsim.log "$out"/xvfb.log; do
    if [ -s "$log" ]; then
      echo "--- $log"
      tail -n 20 "$log"
    fi
  done
  exit 1
}

# The expected pictures first: the headless runs of the same keys.
headless() {  # NAME KEYS
  "$kanalsim" --headless --keys "$2" --screenshot "$out/$1-expected.png" ||
    fail "headless run of '$2' failed"
}
headless start ''
headless scheme 'fw'
# F1 may land while the menu's "?" is lit or dark: pressed at moments over
# two blink cycles, the headless run shows every picture the window may.
notes=()
for delay in '' 0.6 0.7 0.8 0.9 1.0 1.1 1.2 1.3 1.4; do
  name=notes-${delay:-0}
  headless "$name" "fw${delay:+<wait $delay>}<F1>"
  for seen in "${notes[@]}"; do
    if cmp -s "$seen" "$out/$name-expected.png"; then
      rm "$out/$name-expected.png"
      continue 2
    fi
  done
  notes+=("$out/$name-expected.png")
done
[ ${#notes[@]} -ge 2 ] || fail "the headless notes pictures do not differ in the blinking \"?\""

start_xvfb "$out" 1600x1200x24 || fail "Xvfb did not start"

mkdir "$out/shots"
SDL_VIDEODRIVER=x11 "$kanalsim" --scale "$scale" --mute --screenshot-dir "$out/shots" >"$out/kanalsim.log" 2>&1 &
app_pid=$!
# Found by its process: Xlib stores WM_NAME in the locale's encoding
# (UTF-8), which xdotool's search by name does not read.
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
[ -n "$window" ] || fail "no window of kanalsim appeared on $DISPLAY"
[ "$(xdotool getwindowname "$window")" = kanalsim ] || fail "the window is named \"$(xdotool getwindowname "$window")\""
echo "window $window on $DISPLAY at scale $scale"

# Each check waits, generously, for a settled frame (two captures alike)
# that equals one of the allowed pictures: the menu blinks its "?", and on
# a busy machine the program may take its time to get there.
expect() {  # NAME EXPECTED.png...
  local name=$1
  shift
  local allowed=()
  for picture in "$@"; do allowed+=(--compare "$picture"); done
  if ! "$capture" --window "$window" "${allowed[@]}" --out "$out/$name-window.png" --timeout-ms 30000 \
    >"$out/$name-match.txt"; then
    fail "$name: the window shows none of the allowed pictures (closest capture $name-window.png, summary $name-window.png.txt)"
  fi
  echo "$name: window matches $(basename "$(cat "$out/$name-match.txt")")"
}

key() {
  kill -0 "$app_pid" 2>/dev/null || fail "kanalsim ended early"
  xdotool key --window "$window" "$@"
}

expect start "$out/start-expected.png"

# Waiting at the menu, the window rests in the OS between the blink's
# steps: a few wake-ups a second (it was hundreds when it polled). Counted,
# not timed, so a busy machine does not change the verdict.
before=$(wakeups)
sleep 2
woke=$(( $(wakeups) - before ))
[ "$woke" -lt 200 ] || fail "the window woke $woke times in 2 s at the main menu"
echo "start: $woke wake-ups in 2 s at the main menu"

# The colour menu with f, then the black scheme with w; the menu reads a
# key only at the start of each blink pass, so a learner's pause between.
key f
sleep 1
key w
expect scheme "$out/scheme-expected.png"

# F1 reaches the notes panel through the key trap, at whatever point of the
# blink it lands.
key F1
expect notes "${notes[@]}"

# F12 confirms in the title, and the title the window manager shows is
# _NET_WM_NAME (what xdotool reads): the note's dash must reach it,
# whatever locale the program was started in.
key F12
title=""
for _ in $(seq 100); do
  title=$(xdotool getwindowname "$window")
  case "$title" in "kanalsim – Bild gespeichert: kanalsim-"*.png) break ;; esac
  sleep 0.1
done
case "$title" in
  "kanalsim – Bild gespeichert: kanalsim-"*.png) echo "F12: title \"$title\"" ;;
  *) fail "after F12 the window's title is \"$title\", not \"kanalsim – Bild gespeichert: …\"" ;;
esac
[ "$(ls "$out/shots")" = "${title#kanalsim – Bild gespeichert: }" ] || fail "F12 saved $(ls "$out/shots"), the title names ${title#*: }"
