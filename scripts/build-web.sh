#!/usr/bin/env bash
# Builds kanalsim for the browser into build/web-site/: the page, its glue
# and the program as WebAssembly, to serve; and the same page with everything
# inline as build/web-single/kanalsim.html, to open from disk. Installs what
# is missing first (Debian's emscripten: the program's build works offline;
# the simulator, ngspice as WebAssembly, comes from npm once and is kept in
# web/simulator/node_modules).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --web
# Debian's emscripten finds its JS tools (acorn for the optimiser) here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
emcmake cmake -S . -B build/web -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS_RELEASE="-O2 -DNDEBUG" -DCMAKE_EXE_LINKER_FLAGS_RELEASE="-O2" >/dev/null
cmake --build build/web -j"$(nproc)" --target kanalsim_web kanalsim_web_check kanalsim_single_page
site=build/web-site
rm -rf "$site"
mkdir -p "$site"
find web -maxdepth 1 -type f -exec cp {} "$site"/ \;
cp build/web/kanalsim.js build/web/kanalsim.wasm "$site"/
# The simulator is loaded only when the learner asks for a simulation; the
# one-file page carries none.
engine=web/simulator/node_modules/eecircuit-engine
if [ web/simulator/package-lock.json -nt web/simulator/node_modules/.package-lock.json ]; then
  (cd web/simulator && npm ci --no-audit --no-fund --loglevel=error)
fi
cp "$engine/dist/eecircuit-engine.mjs" "$site"/
cp "$engine/LICENSE" "$site"/eecircuit-engine-LICENSE.txt
# What the engine holds and under which licences, with the LGPL's text for
# the solver compiled into it.
cp web/simulator/NOTICE.txt "$site"/eecircuit-engine-NOTICE.txt
cp /usr/share/common-licenses/LGPL-2.1 "$site"/LGPL-2.1.txt
# The worker counts the download against the engine's size, which a server
# that sends it compressed or in chunks does not tell.
engine_bytes="$(stat -c %s "$site/eecircuit-engine.mjs")"
sed -i "s/^const engineBytes = 0;$/const engineBytes = $engine_bytes;/" "$site/kanalsim-simulator-worker.js"
grep -q "^const engineBytes = $engine_bytes;$" "$site/kanalsim-simulator-worker.js" ||
  { echo "build-web.sh: kanalsim-simulator-worker.js has no engine size to write" >&2; exit 1; }
# The service worker keeps every other file of the site but the simulator,
# which it keeps once it was used; its version comes from their contents,
# so each changed build replaces the copy browsers keep.
release="$(sed -n 's/^project(kanalsim VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
python3 - "$site" "$release" <<'EOF'
import hashlib, json, os, re, sys
site, release = sys.argv[1:]
worker = os.path.join(site, "kanalsim-sw.js")
names = sorted(n for n in os.listdir(site) if n != "kanalsim-sw.js")
digest = hashlib.sha256()
for name in names:
    with open(os.path.join(site, name), "rb") as f:
        digest.update(name.encode() + b"\0" + f.read())
with open(worker, encoding="utf-8") as f:
    text = f.read()
version = f"{release}-{digest.hexdigest()[:12]}"
text, versions = re.subn(r"^const version = '[^']*';$", f"const version = '{version}';", text, flags=re.M)
kept = ['./'] + [n for n in names if n != "eecircuit-engine.mjs"]
text, lists = re.subn(r"^const files = \[[^\]]*\];$", f"const files = {json.dumps(kept)};", text, flags=re.M)
if versions != 1 or lists != 1:
    sys.exit("build-web.sh: kanalsim-sw.js has no version or file list to write")
with open(worker, "w", encoding="utf-8") as f:
    f.write(text)
print(f"service worker: version {version}, {len(kept)} addresses kept")
EOF
echo "browser build in $site: $(ls "$site" | tr '\n' ' ')"
echo "serve it with: python3 -m http.server -b 127.0.0.1 -d $site 8000"
single=build/web-single
rm -rf "$single"
mkdir -p "$single"
cp build/web/kanalsim.html "$single"/
echo "one file to open from disk: $single/kanalsim.html ($(stat -c %s "$single/kanalsim.html") bytes)"
