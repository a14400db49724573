#!/usr/bin/env bash
# Builds every artefact a school is handed into dist/ (or the folder given):
#   kanalsim_VERSION_amd64.deb     the Debian package (both programs, menu entry, manual page)
#   kanalsim.html                  the browser build in one file, to open from disk
#   kanalsim-web-VERSION.zip       the browser build as a site, for a web server
#   kanalsim-VERSION-source.tar.gz the sources of the commit built (git archive)
#   SHA256SUMS                     the checksums of the four
# Builds in build/release and build/web as scripts/run.sh and
# scripts/build-web.sh do, so a second run only rebuilds what changed.
set -euo pipefail
cd "$(dirname "$0")/.."
dist="${1:-dist}"
scripts/setup.sh --web
version="$(sed -n 's/^project(kanalsim VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
[ -n "$version" ] || { echo "release.sh: no version in CMakeLists.txt" >&2; exit 1; }
# The tarball holds the commit, not the work tree: say so when they differ.
if [ -n "$(git status --porcelain --untracked-files=no)" ]; then
  echo "release.sh: the work tree has uncommitted changes; the source tarball holds $(git rev-parse --short HEAD) without them" >&2
fi

echo "== Debian package"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" --target package
deb="build/release/kanalsim_${version}_amd64.deb"
[ -f "$deb" ] || { echo "release.sh: $deb was not made" >&2; exit 1; }

echo "== browser build"
scripts/build-web.sh
single="build/web-single/kanalsim.html"
[ -f "$single" ] || { echo "release.sh: $single was not made" >&2; exit 1; }

rm -rf "$dist"
mkdir -p "$dist"
cp "$deb" "$single" "$dist"/
# The site unpacks into a folder of its own name, ready to serve.
python3 - "build/web-site" "$dist/kanalsim-web-$version.zip" "kanalsim-web-$version" <<'EOF'
import os, sys, zipfile
site, archive, folder = sys.argv[1:]
with zipfile.ZipFile(archive, "w", zipfile.ZIP_DEFLATED) as z:
    for name in sorted(os.listdir(site)):
        z.write(os.path.join(site, name), f"{folder}/{name}")
EOF
git archive --format=tar.gz --prefix="kanalsim-$version/" -o "$dist/kanalsim-$version-source.tar.gz" HEAD
(cd "$dist" && sha256sum -- *.deb *.html *.zip *.tar.gz > SHA256SUMS)
echo "== in $dist"
(cd "$dist" && ls -l -- *)
