#!/usr/bin/env bash
# Opens the real window under Xvfb, draws the fixture scene for 30 frames and checks the screenshot,
# as the window opens and filling screens of other shapes. PART (open, fill, toggle, shapes; all
# when left out) runs one group, so ctest can run the groups side by side.
# Usage: window_test.sh TINTMAZE_BINARY WORK_DIR [PART]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
part="${3:-all}"
work="$2/window_test/$part"
source "$here/window_common.sh"
window_test_needs "$binary"
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME="$work/data" SDL_AUDIODRIVER=dummy
wanted() {  # PART: whether this run does it
    [ "$part" = all ] || [ "$part" = "$1" ]
}
run_window() {  # SCREEN OUTPUT FRAMES [flags...]
    local screen="$1" out="$2" frames="$3"
    shift 3
    rm -f "$work/prefs.json"
    window_screen "$screen"
    "$binary" --prefs "$work/prefs.json" --frames "$frames" --screenshot "$out" "$@"
}
shoot() {  # SCREEN OUTPUT [flags...]
    local screen="$1" out="$2"
    shift 2
    run_window "$screen" "$out" 30 --scene-file "$here/fixtures/window_scene.json" "$@"
    python3 "$here/window_png_check.py" "$out"
}
size_of() {  # PNG -> "WIDTHxHEIGHT"
    python3 -c "import struct,sys; d=open(sys.argv[1],'rb').read(24); print('%dx%d' % struct.unpack('>II', d[16:24]))" "$1"
}
# The window as it opens, with the renderer the game chooses here.
wanted open && shoot 1280x720 "$work/out.png"
# Other screen shapes fill the screen. Without a window manager only SDL's own surface takes the
# full-screen size (Mesa's GL drawable keeps the first one), so these draw in software.
if wanted fill; then
    export SDL_RENDER_DRIVER=software
    shoot 800x600 "$work/out-800x600.png" --fullscreen
    shoot 600x1000 "$work/out-600x1000.png" --fullscreen
    shoot 1920x1080 "$work/out-1920x1080.png" --fullscreen
fi
# Full screen switched on and off again from the game, on a bare X server: the window must really
# cover the screen and come back, and the picture must fill it each time (with the GL renderer too).
export SDL_RENDER_DRIVER=opengl
for toggles in 1 2; do
    wanted toggle || break
    python3 - "$here/fixtures/window_scene.json" "$work/toggle$toggles.json" "$toggles" <<'PY'
import json, sys
scene = json.load(open(sys.argv[1]))
times = [0.2, 0.5][:int(sys.argv[3])]
scene["objects"].append({"name": "Toggler", "components": [
    {"type": "FullscreenSwitch"},
    {"type": "Looks", "startParameter": "can", "startValue": 1, "onRealClock": True, "looks": [
        {"parameter": "can", "value": 1,
         "events": [{"at": t, "component": "FullscreenSwitch", "operation": "Toggle"} for t in times]}]}]})
json.dump(scene, open(sys.argv[2], "w"))
PY
    out="$work/toggle$toggles.png"
    run_window 1600x900 "$out" 60 --scene-file "$work/toggle$toggles.json"
    python3 "$here/window_png_check.py" "$out"
    want=$([ "$toggles" = 1 ] && echo 1600x900 || echo 1280x720)
    got=$(size_of "$out")
    if [ "$got" != "$want" ]; then
        echo "FAIL: after $toggles full-screen switch(es) the picture is $got, not $want"
        exit 1
    fi
done
# The real start menu, a level and the settings at four window shapes (16:9, 4:3, 21:9, 9:16).
export SDL_RENDER_DRIVER=software
echo '{"first": 1, "reset": 1, "level": 30}' > "$work/seed.json"
for screen in 1280x720 1024x768 1680x720 540x960; do
    wanted shapes || break
    for scene in 0:menu 30:level 5:menu; do
        index="${scene%%:*}" kind="${scene##*:}"
        out="$work/scene$index-$screen.png"
        rm -f "$work/prefs.json"
        cp "$work/seed.json" "$work/prefs.json"
        window_screen "$screen"
        "$binary" --prefs "$work/prefs.json" --frames 20 --screenshot "$out" --scene "$index" --fullscreen
        python3 "$here/window_fit_check.py" "$out" "$kind"
    done
done
