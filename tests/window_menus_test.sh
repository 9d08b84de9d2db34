#!/usr/bin/env bash
# Shoots the menus and panels in the real window, in English and in Russian, and checks them loosely:
# the level menu, a harder menu, a level plain and under its pause, win and lose panels, a missions
# stage. The panels and the missions start are opened by animation events added to a copy of the
# generated scenes; everything else is the game's own data.
# Usage: window_menus_test.sh TINTMAZE_BINARY WORK_DIR SOURCE_ASSETS
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
work="$2/window_menus"
source_assets="$3"
source "$here/window_common.sh"
window_test_needs "$binary"
rm -rf "$work"
mkdir -p "$work"
export XDG_DATA_HOME="$work/data" SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy
window_screen 1280x720
# Each shot gets the real assets with the scenes copied, so that it can add its trigger, and its own
# store; the shots share the server's screen and run a few at a time.
shoot() {  # LANGUAGE NAME SCENE [SCENE_FILE OBJECT COMPONENT OPERATION]
    local language="$1" name="$2" scene="$3"
    shift 3
    local dir="$work/$name-$language"
    mkdir -p "$dir/assets"
    for entry in "$source_assets"/*; do
        [ "$(basename "$entry")" = scenes ] || ln -s "$entry" "$dir/assets/$(basename "$entry")"
    done
    cp -r "$source_assets/scenes" "$dir/assets/scenes"
    # The trigger: the object calls the operation 0.25 s after it starts.
    [ $# -eq 0 ] || python3 "$here/../tools/add_scene_trigger.py" "$dir/assets/scenes/$1" "$2" "$3" "$4"
    echo "{\"first\": 1, \"reset\": 1, \"level\": 12, \"language\": $language, \"levelHarder1\": 2}" \
        > "$dir/prefs.json"
    "$binary" --assets "$dir/assets" --prefs "$dir/prefs.json" --frames 45 \
        --screenshot "$work/$name-$language.png" --scene "$scene" >"$dir/log" 2>&1 ||
        { echo "the $name shot ($language) failed:"; cat "$dir/log"; return 1; }
}
shots=()
for language in 1 2; do
    shots+=("$language levelmenu 1" "$language hardermenu 2" "$language level-plain 30")
    for panel in PauseOn Win Lose; do
        shots+=("$language level-$panel 30 level_base.json Main_Camera Pause_Menu $panel")
    done
    shots+=("$language mission 0 start.json MissionsPanel MenuMissions Go")
done
pids=()
for shot in "${shots[@]}"; do
    # shellcheck disable=SC2086
    set -- $shot
    [ $# -gt 3 ] && set -- "$1" "$2" "$3" "$4" "${5//_/ }" "$6" "$7"
    shoot "$@" &
    pids+=($!)
    while [ "$(jobs -r | wc -l)" -ge 4 ]; do wait -n || true; done
done
failed=0
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
[ "$failed" = 0 ] || exit 1
python3 "$here/window_menus_check.py" "$work"
