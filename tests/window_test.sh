#!/usr/bin/env bash
# Opens the real window under Xvfb, draws the fixture scene for 30 frames and checks the screenshot.
# Usage: window_test.sh TINTMAZE_BINARY WORK_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
work="$2/window_test"
if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null; then
    echo "SKIP: xvfb-run or xauth is not installed (apt-get install xvfb xauth)"
    exit 77
fi
if ! command -v python3 >/dev/null; then
    echo "SKIP: python3 is not installed"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME="$work/data"
# A real X window (the test scripts may have chosen the dummy video driver for everything else).
# SDL unloads the X libraries at exit, so the leak checker cannot tell their allocations from ours;
# under the sanitizers this run checks addresses and undefined behaviour only.
if ldd "$binary" 2>/dev/null | grep -q libasan; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$binary" --scene-file "$here/fixtures/window_scene.json" --prefs "$work/prefs.json" \
    --frames 30 --screenshot "$work/out.png"
python3 "$here/window_png_check.py" "$work/out.png"
