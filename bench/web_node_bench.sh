#!/usr/bin/env bash
# The browser build's figures, under node: the size of each .wasm (raw and gzip -9), and a headless
# level frame (logic, physics, triggers; no drawing) in WebAssembly against the desktop program,
# from the difference of a 600- and a 300,600-frame run (start-up and loading cancel out).
#   bench/web_node_bench.sh [BUILD_WEB] [DESKTOP_GAME]   (defaults: build/web, build/release/tintmaze)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
web=${1:-$root/build/web}
desktop=${2:-$root/build/release/tintmaze}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

echo "== WebAssembly files (goal: the .wasm <= 2.5 MB)"
for f in "$web"/*.wasm; do
  printf '%-28s %8.2f MB  gzip %6.2f MB\n' "$(basename "$f")" "$(echo "$(stat -c %s "$f") / 1000000" | bc -l)" \
    "$(echo "$(gzip -9c "$f" | wc -c) / 1000000" | bc -l)"
done

seconds() {  # program..., prints the best wall time of three runs
  local best=""
  for _ in 1 2 3; do
    local t0 t1
    t0=$(date +%s%N)
    "$@" >/dev/null 2>&1
    t1=$(date +%s%N)
    local t=$(((t1 - t0) / 1000))
    [[ -z "$best" || $t -lt $best ]] && best=$t
  done
  echo "$best"
}

per_frame() {  # label, program...
  local label=$1; shift
  local short long
  short=$(seconds "$@" --frames 600)
  long=$(seconds "$@" --frames 300600)
  echo "scale=2; ($long - $short) / 300000" | bc
}

echo "== headless level frame, µs (1/60 s frames, physics at 50 Hz)"
printf '%-34s %10s %10s %8s\n' level wasm desktop ratio
for scene in 9 18 35; do
  wasm=$(per_frame node node "$web/tintmaze-node.js" --headless --scene "$scene")
  native=$(per_frame desktop "$desktop" --headless --scene "$scene")
  printf '%-34s %10s %10s %8s\n' "scene $scene" "$wasm" "$native" "$(echo "scale=2; $wasm / $native" | bc)"
done
