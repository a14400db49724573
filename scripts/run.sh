#!/usr/bin/env bash
# Sets up, builds and starts kanalsim. Extra arguments go to the program,
# which runs in the folder this was called from (a relative --screenshot-dir
# means what it says there).
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$source_dir"
  scripts/setup.sh
  cmake --preset release >/dev/null
  cmake --build --preset release -j"$(nproc)" --target kanalsim
)
exec "$source_dir/build/release/kanalsim" "$@"
