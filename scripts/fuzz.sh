#!/usr/bin/env bash
# Runs one libFuzzer target of tests/fuzz for a while, reproducibly:
#   scripts/fuzz.sh TARGET SECONDS [SEED] [libFuzzer options ...]
# TARGET is key_script, line_input or picture_format; SEED defaults to 1.
# The committed seeds are copied to a fresh temporary folder, so the run
# never writes into tests/fuzz/corpus; crash files go to a fresh folder of
# their own, are printed, and the script fails.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 2 ]; then
  echo "usage: scripts/fuzz.sh TARGET SECONDS [SEED] [libFuzzer options ...]" >&2
  exit 2
fi
target="$1" seconds="$2" seed="${3:-1}"
shift $(( $# < 3 ? $# : 3 ))
if [ ! -d "tests/fuzz/corpus/$target" ]; then
  echo "fuzz.sh: no target \"$target\" (one of: $(ls tests/fuzz/corpus | tr '\n' ' '))" >&2
  exit 2
fi

# KANALSIM_FUZZ_BUILT=1: the caller built build/fuzz already (parallel runs
# must not configure one tree at the same time).
if [ "${KANALSIM_FUZZ_BUILT:-0}" != 1 ]; then
  cmake --preset fuzz >/dev/null
  cmake --build --preset fuzz --target "${target}_fuzz" >/dev/null
fi
binary="$PWD/build/fuzz/tests/fuzz/${target}_fuzz"

work="$(mktemp -d "${TMPDIR:-/tmp}/kanalsim-fuzz-$target.XXXXXX")"
cp -r "tests/fuzz/corpus/$target" "$work/corpus"
mkdir "$work/crashes"
echo "== fuzz $target: $seconds s, seed $seed, in $work"
status=0
# One process on one core unless told otherwise (-jobs=N logs to fuzz-J.log
# in the work folder); inputs up to 4 KB; a slow or swelling input is a fault.
(cd "$work" && "$binary" -seed="$seed" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
  -rss_limit_mb=1024 -malloc_limit_mb=512 -print_final_stats=1 -artifact_prefix="$work/crashes/" "$@" corpus \
  >fuzz.log 2>&1) || status=$?

logs=("$work"/fuzz.log)
[ -e "$work/fuzz-0.log" ] && logs=("$work"/fuzz-*.log)  # -jobs: the workers' logs
crashes=("$work"/crashes/*)
if [ "$status" -ne 0 ] || [ -e "${crashes[0]}" ]; then
  tail -n 60 "$work"/fuzz*.log
  for crash in "${crashes[@]}"; do
    [ -e "$crash" ] || continue
    echo "-- $crash"
    od -A d -t x1z -v "$crash" | head -n 40
  done
  echo "fuzz $target FAILED (exit $status); log and crash files in $work" >&2
  exit 1
fi
grep -hE '^#[0-9]+[[:space:]]+DONE|^stat::(number_of_executed_units|peak_rss_mb)|^INFO: seed corpus' "${logs[@]}" || true
rm -rf "$work"
