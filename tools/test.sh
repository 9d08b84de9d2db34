#!/usr/bin/env bash
# Builds from scratch and runs every test: a normal build, then an address/undefined sanitizer build,
# then the browser build (tools/web.sh) with its tests under node, then (where clang is installed, or
# TINT_FUZZ=1 asks to install it) each fuzz target over its seeds and for a short fixed time.
# TINT_FUZZ=0 skips the fuzzing; TINT_WEB=0 skips the browser build.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh

jobs=$(nproc)
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software

build() {  # dir, extra cmake flags...
  local dir=$1; shift
  rm -rf "$dir"
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

echo "== build (RelWithDebInfo)"
build build/release -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINT_WERROR=ON
echo "== tests"
ctest --test-dir build/release --output-on-failure -j "$jobs"

echo "== build (address and undefined sanitizers)"
build build/asan -DCMAKE_BUILD_TYPE=Debug -DTINT_SANITIZE=ON -DTINT_BENCH=OFF -DTINT_WERROR=ON
echo "== tests under the sanitizers"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp \
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir build/asan --output-on-failure -j "$jobs"

if [[ ${TINT_WEB:-1} != 0 ]]; then
  echo "== build (WebAssembly: tools/web.sh)"
  rm -rf build/web
  TINT_JOBS=$jobs tools/web.sh
  echo "== tests of the browser build (node: the replays, the desktop's dumps; headless Chromium: the page)"
  TINT_DESKTOP_GAME=$PWD/build/release/tintmaze ctest --test-dir build/web --output-on-failure -j "$jobs" -L web
fi

fuzz=${TINT_FUZZ:-auto}
[[ $fuzz == 1 ]] && tools/install-deps.sh --fuzz
probe=$(mktemp)
if [[ $fuzz != 0 ]] && command -v clang++ >/dev/null && clang++ -fsanitize=fuzzer -x c++ - -o "$probe" \
     <<<'extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }' 2>/dev/null; then
  rm -f "$probe"
  echo "== build (fuzz targets, clang)"
  build build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTINT_FUZZ=ON \
    -DTINT_TESTS=OFF -DTINT_BENCH=OFF -DTINT_WERROR=ON -DTINT_FUZZ_SECONDS="${TINT_FUZZ_SECONDS:-60}"
  echo "== fuzzing (each target: its seeds, then ${TINT_FUZZ_SECONDS:-60} s)"
  ctest --test-dir build/fuzz --output-on-failure -j "$jobs" -L fuzz
else
  rm -f "$probe"
  echo "== fuzzing skipped: no clang with libFuzzer (TINT_FUZZ=1 installs it)"
fi
