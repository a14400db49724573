#!/usr/bin/env bash
# The package as a user gets it, unpacked into an empty folder (nothing is
# installed): exactly the files of deb-files.txt, the dependencies that
# dpkg-shlibdeps reads from its binaries, ngspice's library recommended, a
# headless program that draws what the build tree's draws, a valid desktop
# entry, a manual page without warnings that names every option, and no
# lintian error or warning.
# Usage: package_test.sh DEB BUILD_DIR   (after the build's "package" target)
set -euo pipefail
kind="$1"
build="$(cd "$2" && pwd)"
[ "$kind" = DEB ] || { echo "package_test.sh: only DEB is packaged, not $kind" >&2; exit 2; }
here="$(cd "$(dirname "$0")" && pwd)"
version="$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")"
deb="$build/kanalsim_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { echo "FAIL: $deb missing (cmake --build $build --target package)"; exit 1; }
work="$(mktemp -d "${TMPDIR:-/tmp}/kanalsim_package_XXXXXX")"
trap 'rm -rf "$work"' EXIT
root="$work/root"
mkdir "$root"
dpkg-deb -x "$deb" "$root"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Mode, owner and path (and a link's target) of every entry, by path.
entries() { awk '{ $3 = $4 = $5 = ""; print }' | tr -s ' ' | LC_ALL=C sort -k3; }
dpkg-deb -c "$deb" | entries >"$work/files.txt"
LC_ALL=C sort -k3 "$here/deb-files.txt" >"$work/expected.txt"
diff -u "$work/expected.txt" "$work/files.txt" || fail "the package's files differ from deb-files.txt (- expected, + packaged)"

# Depends must be what dpkg-shlibdeps reads from the packaged binaries, so
# it names the libraries they link and nothing typed by hand.
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libsdl2 libpng; do
  grep -q "$library[^,]* (>= " <<<"$depends" || fail "Depends has no versioned $library: $depends"
done
# ngspice's library is opened at run time, so dpkg-shlibdeps cannot see it.
recommends="$(dpkg-deb -f "$deb" Recommends)"
[ "$recommends" = libngspice0 ] || fail "Recommends is not libngspice0: '$recommends'"
mkdir -p "$work/shlibs/debian"
printf 'Source: kanalsim\n\nPackage: kanalsim\nArchitecture: any\n' >"$work/shlibs/debian/control"
# (It warns that the binaries are not in debian/PACKAGE/: that changes nothing here.)
shlibdeps="$(cd "$work/shlibs" &&
  dpkg-shlibdeps -O -e"$root/usr/bin/kanalsim" -e"$root/usr/bin/kanalsim-headless" 2>"$work/shlibdeps.log")" ||
  fail "dpkg-shlibdeps: $(cat "$work/shlibdeps.log")"
[ "$shlibdeps" = "shlibs:Depends=$depends" ] ||
  fail "Depends is not what dpkg-shlibdeps reads from the binaries: '$depends', not '${shlibdeps#shlibs:Depends=}'"

# The stripped program from the package draws, plays and designs what the
# build tree's does: every picture of the walk, its tones and its netlist.
run_walk() {  # BINARY FOLDER
  mkdir "$2"
  (cd "$2" && "$1" --headless --keys-file "$here/walk.keys" --screenshot views.png \
    --tones tones.txt --netlist circuit1.cir) || fail "$1 failed on walk.keys"
}
run_walk "$root/usr/bin/kanalsim-headless" "$work/packaged"
run_walk "$build/kanalsim-headless" "$work/built"
for file in types.png jfet.png circuit.png solution.png views.png tones.txt circuit1.cir; do
  [ -s "$work/built/$file" ] || fail "the build tree's program wrote no $file"
  cmp -s "$work/packaged/$file" "$work/built/$file" || fail "the packaged program's $file differs from the build tree's"
done
"$root/usr/bin/kanalsim" --version | grep -q -x "kanalsim $version" || fail "the packaged kanalsim is not version $version"

desktop-file-validate "$root/usr/share/applications/kanalsim.desktop" || fail "desktop-file-validate refuses the entry"

# man reports what groff finds wrong with the page on stderr.
for page in kanalsim kanalsim-headless; do
  file="$root/usr/share/man/man1/$page.1.gz"
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$file" >"$work/$page.txt" 2>"$work/$page.warnings" ||
    fail "man cannot show $page(1)"
  [ ! -s "$work/$page.warnings" ] || fail "man warns about $page(1): $(cat "$work/$page.warnings")"
done
cmp -s "$work/kanalsim.txt" "$work/kanalsim-headless.txt" || fail "kanalsim-headless(1) is not kanalsim(1)"
# Every option --help lists has its entry under OPTIONS.
awk '/^OPTIONS$/ { on = 1; next } /^[A-Z]/ { on = 0 } on' "$work/kanalsim.txt" >"$work/options.txt"
for option in $("$root/usr/bin/kanalsim" --help | grep -o -E -- '--[a-z-]+' | sort -u); do
  grep -q -E -- "^ {7}(-h, )?$option( |$)" "$work/options.txt" || fail "kanalsim(1) has no entry for $option under OPTIONS"
done

# Lintian as Debian runs it on uploads; informational tags are shown, not fatal.
lintian --display-info --fail-on error,warning "$deb" || fail "lintian reports errors or warnings"

[ "$failures" -eq 0 ] || exit 1
echo "package test passed"
