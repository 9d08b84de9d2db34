#!/usr/bin/env bash
# Opens the real window under Xvfb, draws the fixture scene for 30 frames and checks the screenshot,
# as the window opens and filling screens of other shapes.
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
# under the sanitizers this run checks addresses and undefined behaviour only. (grep reads all of
# ldd's output: with -q it could quit early, and under pipefail ldd's broken pipe would fail the test.)
if ldd "$binary" 2>/dev/null | grep libasan >/dev/null; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
shoot() {  # SCREEN OUTPUT [flags...]
    local screen="$1" out="$2"
    shift 2
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 ${screen}x24" \
        "$binary" --scene-file "$here/fixtures/window_scene.json" --prefs "$work/prefs.json" \
        --frames 30 --screenshot "$out" "$@"
    python3 "$here/window_png_check.py" "$out"
}
# The window as it opens, with whatever renderer the X server offers.
shoot 1280x720 "$work/out.png"
# Other screen shapes fill the screen. Without a window manager only SDL's own surface takes the
# full-screen size (Mesa's GL drawable keeps the first one), so these draw in software.
export SDL_RENDER_DRIVER=software
shoot 800x600 "$work/out-800x600.png" --fullscreen
shoot 600x1000 "$work/out-600x1000.png" --fullscreen
shoot 1920x1080 "$work/out-1920x1080.png" --fullscreen
