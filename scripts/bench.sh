#!/usr/bin/env bash
# Builds the release preset and measures what docs/speed.md reports:
#   - the heaviest screens as multiples of one write of every pixel
#     (x_floor), the tour of every screen in process (CPU per tour and per
#     key) and through kanalsim-headless as a process (its CPU time, wall
#     time and peak memory), start-up of kanalsim-headless and of kanalsim
#     --headless to the first frame (paired, windowed_x is their ratio);
#   - one simulation of circuit 1's worked example in ngspice's library
#     (100 runs, their median);
#   - under Xvfb, the window's start-up and what it costs while it waits
#     (scripts/measure-idle-cpu.sh).
# REPETITIONS (default 5) runs of each benchmark; the medians are shown.
# FILTER picks benchmarks (a regular expression); NO_WINDOW=1 skips Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake --preset release >/dev/null
cmake --build --preset release -j"${JOBS:-6}" --target kanalsim kanalsim-headless kanalsim_bench x11_capture >/dev/null

echo "load average: $(cut -d ' ' -f 1-3 /proc/loadavg), $(nproc) cores"
build/release/kanalsim_bench --benchmark_filter="${FILTER:-TouchEveryPixel|Screen/|Tour|StartUp|Simulate}" \
  --benchmark_repetitions="${REPETITIONS:-5}" --benchmark_display_aggregates_only=true 2>&1 |
  grep -E -v '_(mean|stddev|cv) '

if [ "${NO_WINDOW:-0}" != 1 ]; then
  SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} \
    scripts/measure-idle-cpu.sh build/release/kanalsim build/release/tests/xvfb/x11_capture
fi
