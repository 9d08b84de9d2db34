#!/bin/bash
# A window run recorded with --record replays headless: the recording names its seed, screen and
# every frame's time, and the replay runs exactly as many frames and ends cleanly.
set -u
exe=$1
work=$2/window_record
source "$(cd "$(dirname "$0")" && pwd)/window_common.sh"
window_test_needs "$exe"
rm -rf "$work" && mkdir -p "$work"
echo '{"first": 1, "language": 1}' > "$work/prefs.json"
window_screen 1280x720
SDL_AUDIODRIVER=dummy timeout 60 "$exe" --prefs "$work/prefs.json" --scene 9 --frames 30 --record "$work/run.txt" >"$work/log" 2>&1 ||
    { echo "the recorded window run failed"; cat "$work/log"; exit 1; }
grep -q '^0 seed ' "$work/run.txt" || { echo "no seed in the recording"; exit 1; }
grep -q '^0 screen ' "$work/run.txt" || { echo "no screen size in the recording"; exit 1; }
[ "$(grep -c ' time ' "$work/run.txt")" -eq 30 ] || { echo "not one time line a frame"; exit 1; }
cp "$work/run.txt.prefs.json" "$work/replay.json" || { echo "no copy of the starting progress"; exit 1; }
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$exe" --headless --prefs "$work/replay.json" --scene 9 \
    --input "$work/run.txt" --dump "$work/dump.json" >"$work/replay.log" 2>&1 ||
    { echo "the replay failed"; cat "$work/replay.log"; exit 1; }
grep -q '"frames": 30' "$work/dump.json" || { echo "the replay ran a different number of frames"; exit 1; }
