#!/usr/bin/env bash
# The desktop window under Xvfb shows exactly the picture the headless run of
# the same keys writes; F12 and F9 save into the pictures folder with a
# notice over the picture, and once it has gone the window is exact again.
# Ctrl+M switches the sound with a notice; F8 shows the simulation screen. The program is started in a
# folder it may not write to.
#   sdl_window_test.sh KANALSIM X11_CAPTURE OUTPUT_DIR [SCALE]
# The window is shown at SCALE (default 1); every window pixel is compared.
# Exit 0 all pictures match, 1 a mismatch or failure (Xvfb or xdotool
# missing included: scripts/setup.sh --tests installs them).
set -u

if [ $# -lt 3 ] || [ $# -gt 4 ]; then
  echo "usage: $0 KANALSIM X11_CAPTURE OUTPUT_DIR [SCALE]" >&2
  exit 2
fi
kanalsim=$(realpath "$1")  # it starts in a folder of its own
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

fail() { report_failure "$*" "$out"/kanalsim.log "$out"/xvfb.log; }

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
design='sn120<Enter>3<Enter>2<Enter><Enter>3.5<Enter>20<Enter>20<Enter>100<Enter>j'
headless design "fw<F1>x$design"
headless simulation "fw<F1>x$design<F8>"

# A home of its own with a pictures folder, and a start folder that cannot
# be written to (for root only in name).
home=$out/home
mkdir -p "$home/.config" "$home/Bilder" "$out/locked"
echo 'XDG_PICTURES_DIR="$HOME/Bilder"' >"$home/.config/user-dirs.dirs"
chmod 555 "$out/locked"

start_xvfb "$out" 1600x1200x24 || fail "Xvfb did not start"

(cd "$out/locked" && HOME=$home XDG_CONFIG_HOME= SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy exec "$kanalsim" --scale "$scale" --mute) \
  >"$out/kanalsim.log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --name '^kanalsim$' | head -n 1)
[ -n "$window" ] || fail "no window named kanalsim appeared on $DISPLAY"
echo "window $window on $DISPLAY at scale $scale"

# Each check waits, generously, for a settled frame (two captures alike)
# that equals one of the allowed pictures: the menu blinks its "?", and on
# a busy machine the program may take its time to get there.
expect() {  # NAME EXPECTED.png...
  local name=$1
  shift
  local allowed=()
  local picture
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

# F12 over the notes: a notice over the picture names the file in the
# pictures folder, the title says it too (as UTF-8 for the window manager);
# after about 3 s the window is exact again.
title() { xprop -id "$window" _NET_WM_NAME | sed 's/^[^=]*= //'; }
saved_in() {  # FOLDER PATTERN: the one file saved there
  local files=("$1"/$2)
  [ ${#files[@]} -eq 1 ] && [ -f "${files[0]}" ] || fail "not one file $2 in $1: ${files[*]}"
  basename "${files[0]}"
}
notice() {  # NAME: the notice is shown, then gone
  "$capture" --window "$window" --notice --out "$out/$1-notice.png" --timeout-ms 20000 >/dev/null ||
    fail "$1: no notice over the picture (last capture $1-notice.png)"
  echo "$1: notice shown ($1-notice.png)"
}
key F12
notice F12
shot_file=$(saved_in "$home/Bilder" 'kanalsim-*.png')
[ "$(title)" = "\"kanalsim – Bild gespeichert: $shot_file in $home/Bilder\"" ] ||
  fail "F12: the title a window manager shows is $(title)"
echo "F12: saved $shot_file, title $(title)"
expect F12-gone "${notes[@]}"
same=false
for seen in "${notes[@]}"; do cmp -s "$home/Bilder/$shot_file" "$seen" && same=true; done
$same || fail "F12: $shot_file is none of the notes pictures"

# A design typed key by key, then F9: the netlist lands beside the picture.
key x
for k in s n 1 2 0 Return 3 Return 2 Return Return 3 period 5 Return 2 0 Return 2 0 Return 1 0 0 Return j; do
  sleep 0.25
  key "$k"
done
expect design "$out/design-expected.png"
key F9
notice F9
netlist=$(saved_in "$home/Bilder" 'kanalsim-*.cir')
grep -q '^\.end' "$home/Bilder/$netlist" || fail "F9: $netlist is no netlist"
echo "F9: saved $netlist"
expect F9-gone "$out/design-expected.png"

# Ctrl+M switches the sound on (the window started muted) with a notice;
# the key never reaches the program, whose result menu would take it.
key ctrl+m
notice ctrl-m
expect ctrl-m-gone "$out/design-expected.png"
# F8 runs the design in ngspice's library: the window shows the headless
# run's simulation screen.
key F8
expect simulation "$out/simulation-expected.png"
[ -z "$(ls -A "$out/locked")" ] || fail "files landed in the start folder"
echo "PASS"
