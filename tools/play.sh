#!/usr/bin/env bash
# Builds the game and starts it in a window; extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
cmake -S . -B build/play -G Ninja -DCMAKE_BUILD_TYPE=Release -DTINT_TESTS=OFF -DTINT_BENCH=OFF >/dev/null
cmake --build build/play -j "$(nproc)"
exec build/play/tintmaze "$@"
