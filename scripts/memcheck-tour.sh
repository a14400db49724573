#!/usr/bin/env bash
# The program under valgrind's memcheck for one run through every circuit
# (both channels, both variants, both signal views), the type pages and the
# colour menu, ended through the exit question (tests/fixtures/full-tour.keys,
# written from tests/support/tour_keys.cpp). Any memory error or a block
# lost for good fails; so does a run that did not get through the tour.
# Usage: scripts/memcheck-tour.sh [BUILD_DIR ...]   (default build/debug)
# (add --track-origins=yes to the valgrind line to see where an
# uninitialised value came from: it makes the run three times as long)
set -euo pipefail
cd "$(dirname "$0")/.."
keys=tests/fixtures/full-tour.keys
tours=26  # circuits 1-9 with their divider variants, n and p channel

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

[ $# -gt 0 ] || set -- build/debug
for dir in "$@"; do
  echo "== memcheck: $dir/kanalsim through the whole tour"
  start=$SECONDS
  valgrind --tool=memcheck --error-exitcode=99 --leak-check=full \
    --errors-for-leak-kinds=definite,indirect --quiet \
    "$dir/kanalsim" --headless --keys-file "$keys" --tones "$work/tones"
  beeps="$(grep -c '^beep$' "$work/tones" || true)"
  if [ "$beeps" -ne "$tours" ] || [ "$(tail -n 3 "$work/tones" | tr '\n' ' ')" != "1046 3 440 3 698 5 " ]; then
    echo "memcheck: the run did not take every tour to its end ($beeps result menus of $tours)" >&2
    exit 1
  fi
  echo "   clean, $beeps result menus, $((SECONDS - start)) s"
done
