#!/usr/bin/env bash
# Sets up, builds and starts kanalsim. Extra arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target kanalsim
exec build/release/kanalsim "$@"
