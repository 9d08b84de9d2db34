#!/usr/bin/env bash
# Builds from scratch and runs every test: a normal build, then an address/undefined sanitizer build.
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
