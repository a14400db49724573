#!/usr/bin/env bash
# cmake --install into a fresh prefix: the program, its desktop entry and
# its icons at their sizes. Usage: install_test.sh BUILD_DIR WORK_DIR SIZE...
set -euo pipefail
build="$1"
work="$2"
shift 2
sizes="$*"
prefix="$work/prefix"
rm -rf "$work"
mkdir -p "$work"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || { cat "$work/install.log"; exit 1; }

bin="$prefix/bin/kanalsim"
[ -x "$bin" ] || fail "$bin is not an executable"
"$bin" --version | grep -q '^kanalsim ' || fail "the installed kanalsim does not run"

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

rm -rf "$work"
[ "$failures" -eq 0 ] || exit 1
echo "install test passed"
