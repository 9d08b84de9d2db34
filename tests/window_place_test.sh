#!/bin/bash
# The window's size and place are remembered: a run whose window is resized (here by a watched
# script's screen size) stores it, the next run opens at it, and a place on no display is not used.
set -u
exe=$1
work=$2/window_place
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/window_common.sh"
window_test_needs "$exe"
rm -rf "$work" && mkdir -p "$work"
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy SDL_RENDER_DRIVER=software
size_of() {  # PNG -> "WIDTHxHEIGHT"
    python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" "$1"
}
stored() {  # KEY -> its value in the store
    python3 -c "import json,sys; print(json.load(open(sys.argv[1])).get(sys.argv[2], 'none'))" "$work/prefs.json" "$1"
}
run() {  # SHOT [flags...]
    local shot=$1
    shift
    window_screen 1920x1080
    timeout 60 "$exe" --prefs "$work/prefs.json" \
        --scene-file "$here/fixtures/window_scene.json" --screenshot "$work/$shot" "$@" >>"$work/log" 2>&1 ||
        { echo "the window run failed"; cat "$work/log"; exit 1; }
}
echo '{"first": 1, "reset": 1, "language": 1}' >"$work/prefs.json"
printf '0 screen 900 500\n' >"$work/resize.input"
run first.png --frames 20 --watch "$work/resize.input"
[ "$(stored windowWidth)x$(stored windowHeight)" = "900x500" ] ||
    { echo "the new size was not stored: $(cat "$work/prefs.json")"; exit 1; }
run second.png --frames 5
[ "$(size_of "$work/second.png")" = "900x500" ] || { echo "the next run opened at $(size_of "$work/second.png")"; exit 1; }
# A place left on a display that is gone: the window opens at its usual size on the screen.
python3 - "$work/prefs.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1])); p.update(windowX=9000, windowY=9000); json.dump(p, open(sys.argv[1], 'w'))
PY
run third.png --frames 5
[ "$(size_of "$work/third.png")" = "1280x720" ] || { echo "an off-screen place was used: $(size_of "$work/third.png")"; exit 1; }
exit 0
