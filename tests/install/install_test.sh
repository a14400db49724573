#!/usr/bin/env bash
# cmake --install from the state scripts/run.sh leaves: a fresh build tree
# in which only the program target was built. The install must bring the
# program and its headless build, its desktop entry, its icons at their
# sizes and its manual page.
# Usage: install_test.sh SOURCE_DIR SIZE...
set -euo pipefail
source_dir="$1"
shift
sizes="$*"
work="$(mktemp -d "${TMPDIR:-/tmp}/kanalsim_install_XXXXXX")"
trap 'rm -rf "$work"' EXIT
build="$work/build"
prefix="$work/prefix"
# As run.sh builds it (its release flags change nothing the install needs;
# the tests and benchmarks are never built there).
cmake -S "$source_dir" -B "$build" -DKANALSIM_TESTS=OFF -DKANALSIM_BENCH=OFF >"$work/configure.log" ||
  { cat "$work/configure.log"; exit 1; }
cmake --build "$build" -j4 --target kanalsim >"$work/build.log" 2>&1 || { cat "$work/build.log"; exit 1; }
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

bin="$prefix/bin/kanalsim"
[ -x "$bin" ] || fail "$bin is not an executable"
"$bin" --version | grep -q '^kanalsim ' || fail "the installed kanalsim does not run"
headless="$prefix/bin/kanalsim-headless"
[ -x "$headless" ] || fail "$headless is not an executable"
"$headless" --headless --keys x >/dev/null || fail "the installed kanalsim-headless does not run headless"

desktop="$prefix/share/applications/kanalsim.desktop"
if [ ! -f "$desktop" ]; then
  fail "$desktop missing"
else
  [ "$(head -n 1 "$desktop")" = "[Desktop Entry]" ] || fail "desktop entry does not start with its group"
  expect_key() {  # KEY VALUE: exactly one line KEY=VALUE
    local count
    count="$(grep -c -x -F "$1=$2" "$desktop" || true)"
    [ "$count" = 1 ] || fail "desktop entry: want one line '$1=$2', found $count"
  }
  expect_key Type Application
  expect_key Name kanalsim
  expect_key Exec kanalsim
  expect_key Icon kanalsim
  expect_key Terminal false
  expect_key Categories 'Education;Electronics;'
  for key in 'GenericName' 'GenericName\[de\]' 'Comment' 'Comment\[de\]'; do
    grep -q -E "^$key=.+" "$desktop" || fail "desktop entry: no $key"
  done
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the entry"
  else
    echo "note: desktop-file-validate not installed, entry not validated"
  fi
fi

man1="$prefix/share/man/man1"
if [ ! -f "$man1/kanalsim.1.gz" ]; then
  fail "$man1/kanalsim.1.gz missing"
else
  gzip -dc "$man1/kanalsim.1.gz" | grep -q '^\.TH KANALSIM 1 ' || fail "kanalsim.1.gz is no gzipped manual page"
  [ "$(readlink "$man1/kanalsim-headless.1.gz" || true)" = kanalsim.1.gz ] ||
    fail "kanalsim-headless.1.gz is not a link to kanalsim.1.gz"
fi

# Width and height from the PNG header: bytes 16..23, big-endian.
png_size() { od -A n -t u1 -j 16 -N 8 "$1" | awk '{print $1*2^24+$2*2^16+$3*2^8+$4 "x" $5*2^24+$6*2^16+$7*2^8+$8}'; }
for size in $sizes; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/kanalsim.png"
  if [ ! -f "$icon" ]; then
    fail "$icon missing"
    continue
  fi
  [ "$(od -A n -t x1 -N 8 "$icon" | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$icon is not a PNG"
  got="$(png_size "$icon")"
  [ "$got" = "${size}x${size}" ] || fail "$icon is $got, not ${size}x${size}"
  grep -q -a tRNS "$icon" || fail "$icon has no transparent background"
done

[ "$failures" -eq 0 ] || exit 1
echo "install test passed"
