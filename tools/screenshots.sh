#!/usr/bin/env bash
# Shoots every screen and panel in the real window under Xvfb, at four window shapes and in both
# languages, and keeps half-size PNGs in docs/screens/ (docs/screens.md lists them).
# Panels are opened by an animation event added to a scratch copy of the generated scenes; the
# game's progress comes from a scratch preference file (frontier 42, harder I at 4).
#   tools/screenshots.sh [BUILD_DIR]      (default build/release; needs Xvfb and xauth)
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/release}"
game="$build/tintmaze"
shrink="$build/tint_shrink_png"
out="$root/docs/screens"
for tool in "$game" "$shrink"; do [ -x "$tool" ] || { echo "missing $tool: build first" >&2; exit 1; }; done
work="$(mktemp -d)"
trap 'bash "$root/tests/window_x_server.sh" stop "$work/x"; rm -rf "$work"' EXIT
mkdir -p "$out"

# NAME SCENE [OBJECT COMPONENT OPERATION SCENE_FILE]
screens=(
    "start 0" "missions 0 MissionsPanel MenuMissions Show start.json" "quit 0 Main_Camera QuitGame Ask start.json"
    "levels 1" "harder 2" "shop 4" "settings 5" "reset 5 Main_Camera ResetProgress Ask settings.json"
    "help 6" "training 3" "level 38" "pause 38 Main_Camera Pause_Menu PauseOn level_base.json"
    "win 38 Main_Camera Pause_Menu Win level_base.json" "lose 38 Main_Camera Pause_Menu Lose level_base.json"
    "mission 0 MissionsPanel MenuMissions Go start.json"
)
shapes=(1280x720 1024x768 2520x1080 720x1280)
# One virtual X server with a screen per shape (SDL takes the default screen only without RandR).
bash "$root/tests/window_x_server.sh" start "$work/x" "${shapes[@]}"
screen_of() {  # SHAPE -> the DISPLAY of its screen
    echo "$(cat "$work/x/display").$(awk -v shape="$1" '$2 == shape { print $1 }' "$work/x/screens")"
}

assets_with_trigger() {  # DIR [OBJECT COMPONENT OPERATION SCENE_FILE]
    local dir="$1"; shift
    mkdir -p "$dir"
    for entry in "$root"/assets/*; do
        [ "$(basename "$entry")" = scenes ] || ln -s "$entry" "$dir/$(basename "$entry")"
    done
    cp -r "$root/assets/scenes" "$dir/scenes"
    [ $# -eq 4 ] || return 0
    python3 "$root/tools/add_scene_trigger.py" "$dir/scenes/$4" "${1//_/ }" "$2" "$3"
}

shoot() {  # SHAPE LANGUAGE NAME SCENE [TRIGGER...]
    local shape="$1" language="$2" name="$3" scene="$4"; shift 4
    local dir="$work/$shape-$language-$name"
    assets_with_trigger "$dir/assets" "$@"
    echo "{\"first\": 1, \"reset\": 1, \"level\": 42, \"language\": $language, \"levelHarder1\": 4}" > "$dir/prefs.json"
    local lang; lang=$([ "$language" = 1 ] && echo en || echo ru)
    XDG_DATA_HOME="$dir/data" SDL_RENDER_DRIVER=software SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy \
        DISPLAY="$(screen_of "$shape")" XAUTHORITY="$work/x/auth" SDL_VIDEO_X11_XRANDR=0 "$game" --assets "$dir/assets" --prefs "$dir/prefs.json" \
        --frames 50 --fullscreen --screenshot "$dir/shot.png" --scene "$scene" >/dev/null 2>&1
    local factor=0.5
    [ "$shape" = 2520x1080 ] && factor=0.4  # the widest shape would make the largest files
    "$shrink" "$dir/shot.png" "$out/$shape-$lang-$name.png" "$factor"
    rm -rf "$dir"
}

for shape in "${shapes[@]}"; do
    for language in 1 2; do
        for screen in "${screens[@]}"; do
            # shellcheck disable=SC2086
            shoot "$shape" "$language" $screen &
            while [ "$(jobs -r | wc -l)" -ge 3 ]; do wait -n; done
        done
    done
done
wait
{
    echo "# Screens"
    echo
    echo "Every screen and panel at four window shapes, in English and Russian, as tools/screenshots.sh"
    echo "shoots them (half size; the 21:9 shape at 0.4). Progress: classic frontier 42, harder I at 4."
    echo "Levels and the training are shot as they start, with the goal banner up (a panel dims it)."
    for shape in "${shapes[@]}"; do
        echo
        echo "## $shape"
        echo
        for screen in "${screens[@]}"; do
            name="${screen%% *}"
            echo "- $name: ![$name en](screens/$shape-en-$name.png) ![$name ru](screens/$shape-ru-$name.png)"
        done
    done
} > "$root/docs/screens.md"
echo "wrote $(ls "$out" | wc -l) screenshots to $out"
