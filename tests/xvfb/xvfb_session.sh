# A private Xvfb for the window, a way to stop what was started and to
# report a failure; sourced by the window tests and scripts/measure-idle-cpu.sh.

xvfb_pid=""
app_pid=""

stop() {  # PID: asks first, so Xvfb removes its lock file
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 30); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# report_failure MESSAGE LOG...: says what failed and the end of each log
# that has anything in it, then exits 1.
report_failure() {
  echo "FAIL: $1"
  shift
  for log in "$@"; do
    if [ -s "$log" ]; then
      echo "--- $log"
      tail -n 20 "$log"
    fi
  done
  exit 1
}

stop_session() {
  stop "$app_pid"
  stop "$xvfb_pid"
}

# start_xvfb DIR WxHxD: starts Xvfb (log in DIR/xvfb.log) and exports its
# DISPLAY. Xvfb picks a free display itself and writes its number once it
# accepts clients, so parallel runs do not collide. Returns 1 if it fails.
start_xvfb() {
  Xvfb -displayfd 3 -screen 0 "$2" -nolisten tcp -noreset 3>"$1/display" >"$1/xvfb.log" 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || return 1
    sleep 0.1
  done
  [ -s "$1/display" ] || return 1
  export DISPLAY=":$(tr -d '[:space:]' <"$1/display")"
  unset WAYLAND_DISPLAY
}

# wakeups: voluntary context switches of all threads of $app_pid so far.
wakeups() {
  { cat /proc/"$app_pid"/task/*/status 2>/dev/null || true; } |
    awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
