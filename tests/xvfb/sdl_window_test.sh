#!/usr/bin/env bash
# The desktop window under Xvfb shows exactly the picture the headless run of
# the same keys writes.
#   sdl_window_test.sh KANALSIM X11_CAPTURE OUTPUT_DIR
# Exit 0 all pictures match, 1 a mismatch or failure, 77 Xvfb or xdotool
# missing (ctest SKIP_RETURN_CODE).
set -u

if [ $# -ne 3 ]; then
  echo "usage: $0 KANALSIM X11_CAPTURE OUTPUT_DIR" >&2
  exit 2
fi
kanalsim=$1
capture=$2
out=$3

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "SKIP: $tool is not installed (scripts/setup.sh installs xvfb and xdotool)"
    exit 77
  fi
done

rm -rf "$out"
mkdir -p "$out"
xvfb_pid=""
app_pid=""
stop() {  # PID: asks first, so Xvfb removes its lock file
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null
  wait "$1" 2>/dev/null
}
cleanup() {
  stop "$app_pid"
  stop "$xvfb_pid"
}
trap cleanup EXIT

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

# The expected pictures first: the headless run of the same keys.
headless() {  # NAME KEYS
  "$kanalsim" --headless --keys "$2" --screenshot "$out/$1-expected.png" ||
    fail "headless run of '$2' failed"
}
headless start ''
headless scheme 'fw'
headless notes 'fw<F1>'

# Xvfb picks a free display itself and writes its number once it accepts
# clients, so parallel runs do not collide.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset \
  3>"$out/display" >"$out/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$out/display" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || fail "Xvfb did not start"
  sleep 0.1
done
[ -s "$out/display" ] || fail "Xvfb gave no display number"
display=$(tr -d '[:space:]' <"$out/display")
export DISPLAY=":$display"
unset WAYLAND_DISPLAY

SDL_VIDEODRIVER=x11 "$kanalsim" --scale 1 --mute >"$out/kanalsim.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^kanalsim$' | head -n 1)
[ -n "$window" ] || fail "no window named kanalsim appeared on $DISPLAY"
echo "window $window on $DISPLAY"

# The menu blinks its prompt, so several captures: one must catch the
# moment the prompt is off, which is what the headless picture shows. The
# tries also wait for the program to get there.
expect() {  # NAME
  if ! "$capture" --window "$window" --compare "$out/$1-expected.png" --out "$out/$1-window.png" \
    --tries 40 --interval-ms 70; then
    fail "$1: the window differs from $1-expected.png (closest capture $1-window.png, summary $1-window.png.txt)"
  fi
  echo "$1: window matches the headless picture"
}

key() {
  kill -0 "$app_pid" 2>/dev/null || fail "kanalsim ended early"
  xdotool key --window "$window" "$@"
}

expect start

# The colour menu with f, then the black scheme with w; the menu reads a
# key only at the start of each blink pass, so a learner's pause between.
key f
sleep 1
key w
expect scheme

# F1 reaches the notes panel through the key trap, at whatever point of the
# blink it lands; the headless run presses it when the prompt is off. So F1
# goes in just after the prompt went off, and if it still lands late the
# panel is closed with a key and F1 tried again.
for attempt in 1 2 3; do
  "$capture" --window "$window" --compare "$out/scheme-expected.png" --out "$out/notes-edge.png" \
    --wait-edge --timeout-ms 3000 >/dev/null 2>&1 ||
    fail "notes: the blinking menu never matched scheme-expected.png before F1"
  key F1
  if "$capture" --window "$window" --compare "$out/notes-expected.png" --out "$out/notes-window.png" \
    --tries 40 --interval-ms 70 2>"$out/notes-attempt-$attempt.txt"; then
    echo "notes: window matches the headless picture (attempt $attempt)"
    exit 0
  fi
  echo "notes: attempt $attempt did not match:"
  cat "$out/notes-attempt-$attempt.txt"
  key space
  sleep 0.5
done
fail "notes: the window differs from notes-expected.png (closest capture notes-window.png)"
