#!/usr/bin/env bash
# scripts/setup.sh against a fake apt-get that finds the package lock held:
# it waits and says so once, gives up with a clear message after its
# deadline, and fails at once on any other apt error.
# Usage: setup_lock_test.sh SOURCE_DIR
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir "$work/bin"
# Every package counts as missing, so setup.sh goes on to apt-get.
printf '#!/bin/sh\nexit 1\n' >"$work/bin/dpkg-query"
printf '#!/bin/sh\nexec "$@"\n' >"$work/bin/sudo"
# Logs each call; the calls numbered in FAKE_APT_LOCKED find the lock held
# ("all": every call), FAKE_APT_ERROR makes the first call fail otherwise.
cat >"$work/bin/apt-get" <<'FAKE'
#!/bin/bash
echo "$*" >>"$FAKE_APT_LOG"
call=$(wc -l <"$FAKE_APT_LOG")
if [ -n "${FAKE_APT_ERROR:-}" ]; then echo "$FAKE_APT_ERROR" >&2; exit 100; fi
if [ "$FAKE_APT_LOCKED" = all ] || [[ " $FAKE_APT_LOCKED " == *" $call "* ]]; then
  if [ "$1" = update ]; then
    echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
    echo "E: Unable to lock directory /var/lib/apt/lists/" >&2
  else
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4343 (unattended-upgr)" >&2
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?" >&2
  fi
  exit 100
fi
FAKE
chmod +x "$work/bin/"*

failures=0
fail() { echo "FAIL: $case_name: $*"; failures=$((failures + 1)); }

# Runs setup.sh; leaves its exit code, output, errors and apt-get calls.
run_setup() {
  : >"$work/apt.log"
  status=0
  PATH="$work/bin:$PATH" FAKE_APT_LOG="$work/apt.log" KANALSIM_APT_LOCK_POLL=0.1 \
    bash "$source_dir/scripts/setup.sh" >"$work/out" 2>"$work/err" || status=$?
  out="$(cat "$work/out")" err="$(cat "$work/err")"
  calls="$(cut -d' ' -f1 "$work/apt.log" | paste -sd' ')"
}

waiting_lines() { grep -c 'waiting for another package installation' "$work/out" || true; }

case_name="held during update and again during install, then free"
FAKE_APT_LOCKED="1 3" KANALSIM_APT_LOCK_WAIT=60 run_setup
[ "$status" -eq 0 ] || fail "exit $status, errors: $err"
[ "$calls" = "update update install install" ] || fail "apt-get calls: $calls"
[ "$(waiting_lines)" -eq 1 ] || fail "said it waits $(waiting_lines) times: $out"
[[ "$out" == *"(the lock /var/lib/apt/lists/lock, held by process 4242 (apt-get))"* ]] ||
  fail "does not name the lock and its holder: $out"
grep -q -- '--no-install-recommends .*cmake' "$work/apt.log" || fail "installs: $(cat "$work/apt.log")"
[[ "$err" != *"Could not get lock"* ]] || fail "shows apt's lock errors: $err"

case_name="held past the deadline"
FAKE_APT_LOCKED=all KANALSIM_APT_LOCK_WAIT=1 run_setup
[ "$status" -ne 0 ] || fail "succeeded"
[[ "$calls" == "update update"* && "$calls" != *install* ]] || fail "apt-get calls: $calls"
[ "$(waiting_lines)" -eq 1 ] || fail "said it waits $(waiting_lines) times: $out"
[[ "$err" == *"gave up after 1 s waiting for another package installation to finish (the lock /var/lib/apt/lists/lock, held by process 4242 (apt-get))"* ]] ||
  fail "message: $err"

case_name="another apt error"
FAKE_APT_LOCKED="" FAKE_APT_ERROR="E: Unable to locate package libsdl2-dev" KANALSIM_APT_LOCK_WAIT=60 run_setup
[ "$status" -eq 100 ] || fail "exit $status"
[ "$calls" = "update" ] || fail "apt-get calls: $calls"
[ "$(waiting_lines)" -eq 0 ] || fail "says it waits: $out"
[[ "$err" == *"Unable to locate package libsdl2-dev"* ]] || fail "hides apt's error: $err"

[ "$failures" -eq 0 ] && echo "setup.sh waits for a held package lock, and only for that"
exit $((failures > 0))
