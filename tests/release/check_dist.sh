#!/usr/bin/env bash
# Checks what scripts/release.sh put into a folder, as the people it is for
# would take it: the checksums hold, the site unpacks into one folder and
# has its page and program, the single page loads nothing from outside,
# the package is a package, and the source tarball builds a program that
# runs.
# Usage: check_dist.sh DIST VERSION
set -euo pipefail
dist="$(cd "$1" && pwd)"
version="$2"
work="$(mktemp -d "${TMPDIR:-/tmp}/kanalsim_dist_XXXXXX")"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

deb="kanalsim_${version}_amd64.deb"
zip="kanalsim-web-$version.zip"
tarball="kanalsim-$version-source.tar.gz"
expected="$(printf '%s\n' SHA256SUMS "$deb" kanalsim.html "$tarball" "$zip" | sort)"
[ "$(ls "$dist" | sort)" = "$expected" ] || fail "dist holds $(ls "$dist" | tr '\n' ' '), not $(echo $expected)"
(cd "$dist" && sha256sum --quiet -c SHA256SUMS) || fail "SHA256SUMS does not match"
[ "$(wc -l < "$dist/SHA256SUMS")" = 4 ] || fail "SHA256SUMS does not name the four artefacts"

dpkg-deb --field "$dist/$deb" Package Version Architecture > "$work/fields" || fail "$deb is no package"
grep -qx "Package: kanalsim" "$work/fields" || fail "$deb: not the package kanalsim"
grep -qx "Version: $version" "$work/fields" || fail "$deb: not version $version"

python3 - "$dist/$zip" "kanalsim-web-$version" <<'PY' || fail "$zip is not the site"
import sys, zipfile
archive, folder = sys.argv[1:]
names = zipfile.ZipFile(archive).namelist()
assert all(n.startswith(folder + "/") for n in names), names
# The simulator comes with its licences and what it holds.
for wanted in ("index.html", "kanalsim.js", "kanalsim.wasm", "kanalsim.css", "kanalsim-page.js",
               "eecircuit-engine.mjs", "eecircuit-engine-LICENSE.txt", "eecircuit-engine-NOTICE.txt",
               "LGPL-2.1.txt"):
    assert f"{folder}/{wanted}" in names, wanted
PY

# One file: no script, style or module fetched from beside it.
outside="$(grep -Eo '<(script|link)[^>]*(src|href)="[^"]*"' "$dist/kanalsim.html" |
  grep -Ev '(src|href)="(data:|#)' || true)"
[ -z "$outside" ] || fail "kanalsim.html loads files from outside: $(echo "$outside" | head -3)"

tar -xzf "$dist/$tarball" -C "$work"
src="$work/kanalsim-$version"
[ -f "$src/CMakeLists.txt" ] && [ -x "$src/scripts/run.sh" ] || fail "$tarball: no sources under kanalsim-$version/"
[ -e "$src/build" ] && fail "$tarball holds a build folder"
cmake -S "$src" -B "$work/build" -DCMAKE_BUILD_TYPE=Release -DKANALSIM_TESTS=OFF -DKANALSIM_BENCH=OFF \
  -DKANALSIM_SDL=OFF >"$work/configure.log" 2>&1 || { cat "$work/configure.log"; fail "$tarball does not configure"; }
if cmake --build "$work/build" -j"$(nproc)" --target kanalsim-headless >"$work/build.log" 2>&1; then
  "$work/build/kanalsim-headless" --headless --keys 'x' --screenshot "$work/x.png" >/dev/null &&
    [ -s "$work/x.png" ] || fail "the program built from $tarball does not run"
else
  tail -30 "$work/build.log"; fail "$tarball does not build"
fi

if [ "$failures" -ne 0 ]; then echo "$failures check(s) of $dist failed"; exit 1; fi
echo "dist checked: $(ls "$dist" | tr '\n' ' ')"
