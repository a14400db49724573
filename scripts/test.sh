#!/usr/bin/env bash
# Sets up, builds and runs every test: the release build (every target,
# warnings are errors: no preset may build with one; it is also what
# `cmake --install build/release` installs), the debug build and its tests,
# the same tests under AddressSanitizer and UBSan, a million-key soak in
# the release build, the tour under valgrind, a build of the program core
# with clang and libc++ as the browser build uses them, a short run of
# each fuzz target, the Debian package unpacked and checked by lintian, the
# browser build in Chromium and Firefox, and scripts/release.sh's artefacts.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --tests
jobs="$(nproc)"

echo "== release build"
cmake --preset release -DKANALSIM_WERROR=ON >/dev/null
cmake --build --preset release -j"$jobs"

# --- Debian package ---
echo "== Debian package: build, unpack and check"
cmake --build --preset release --target package
tests/package/package_test.sh DEB build/release
# --- end of Debian package ---

for preset in debug sanitize; do
  echo "== $preset build and tests"
  cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" -j"$jobs"
  ctest --preset "$preset" -j"$jobs"
done

# The soak's short run in CTest above holds 52,000 keys under the
# sanitizers; the release build does a million keys in about 5 s of CPU.
echo "== soak: a million keys in the release build"
KANALSIM_SOAK_KEYS=1000000 KANALSIM_SOAK_SEED=1 build/release/kanalsim_tests --gtest_filter='Soak.*'

echo "== memcheck over the whole tour (debug and release builds)"
scripts/memcheck-tour.sh build/debug build/release

echo "== font tools and the fonts' widths, heights and coverage"
python3 -m unittest discover -s tools/fonts
python3 tools/fonts/check_fonts.py

echo "== program core with clang and libc++"
cmake -S . -B build/libcxx -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS="-stdlib=libc++" \
  -DKANALSIM_SDL=OFF -DKANALSIM_TESTS=OFF -DKANALSIM_BENCH=OFF -DKANALSIM_WERROR=ON >/dev/null
cmake --build build/libcxx -j"$jobs" --target kanalsim_app

echo "== fuzz: each libFuzzer target for 20 s, the three at once"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
fuzz_logs="$(mktemp -d)"
fuzz_pids=()
for target in key_script line_input picture_format; do
  KANALSIM_FUZZ_BUILT=1 scripts/fuzz.sh "$target" 20 1 >"$fuzz_logs/$target.log" 2>&1 &
  fuzz_pids+=("$!")
done
fuzz_failed=0
for pid in "${fuzz_pids[@]}"; do wait "$pid" || fuzz_failed=1; done
cat "$fuzz_logs"/*.log
rm -rf "$fuzz_logs"
[ "$fuzz_failed" -eq 0 ] || { echo "fuzz step failed" >&2; exit 1; }

# --- browser build and Chromium and Firefox tests ---
echo "== browser build and Chromium and Firefox tests"
scripts/build-web.sh
(cd tests/web && npm ci --no-audit --no-fund)
node --test tests/web/
# --- end of browser build ---

# Every artefact as a school gets it, from the builds above.
echo "== release artefacts: scripts/release.sh and a check of what it made"
release_dir="$(mktemp -d)"
scripts/release.sh "$release_dir/dist"
version="$(sed -n 's/^project(kanalsim VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
tests/release/check_dist.sh "$release_dir/dist" "$version"
rm -rf "$release_dir"
echo "all tests passed"
