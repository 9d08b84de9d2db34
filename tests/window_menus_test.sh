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
mkdir -p "$work/assets"
export XDG_DATA_HOME="$work/data"
export SDL_RENDER_DRIVER=software
# The real assets, with the scenes copied so that a shot can add its trigger.
for entry in "$source_assets"/*; do
    [ "$(basename "$entry")" = scenes ] || ln -s "$entry" "$work/assets/$(basename "$entry")"
done
cp -r "$source_assets/scenes" "$work/assets/scenes"
cp "$source_assets/scenes/level_base.json" "$work/level_base.json"
cp "$source_assets/scenes/start.json" "$work/start.json"
trigger() {  # SCENE_FILE OBJECT COMPONENT OPERATION: the object calls the operation 0.25 s after it starts
    python3 "$here/../tools/add_scene_trigger.py" "$@"
}
shoot() {  # LANGUAGE NAME SCENE
    local language="$1" name="$2" scene="$3"
    echo "{\"first\": 1, \"reset\": 1, \"level\": 12, \"language\": $language, \"levelHarder1\": 2}" \
        > "$work/prefs.json"
    SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
        "$binary" --assets "$work/assets" --prefs "$work/prefs.json" --frames 45 \
        --screenshot "$work/$name-$language.png" --scene "$scene"
}
for language in 1 2; do
    shoot "$language" levelmenu 1
    shoot "$language" hardermenu 2
    for panel in plain PauseOn Win Lose; do
        cp "$work/level_base.json" "$work/assets/scenes/level_base.json"
        [ "$panel" = plain ] || trigger "$work/assets/scenes/level_base.json" "Main Camera" Pause_Menu "$panel"
        shoot "$language" "level-$panel" 30
    done
    cp "$work/level_base.json" "$work/assets/scenes/level_base.json"
    trigger "$work/assets/scenes/start.json" MissionsPanel MenuMissions Go
    shoot "$language" mission 0
    cp "$work/start.json" "$work/assets/scenes/start.json"
done
python3 "$here/window_menus_check.py" "$work"
