#!/usr/bin/env bash
# Opens a level in the real window under Xvfb with an interstitial due, so the local provider's card
# comes up after its loading delay, and checks the screenshot.
# Usage: window_advert_test.sh TINTMAZE_BINARY WORK_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
work="$2/window_advert_test"
if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null || ! command -v python3 >/dev/null; then
    echo "SKIP: xvfb-run, xauth or python3 is not installed"
    exit 77
fi
rm -rf "$work"
mkdir -p "$work"
if ldd "$binary" 2>/dev/null | grep libasan >/dev/null; then
    export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
fi
echo '{"first": 1, "levelAd": 5}' >"$work/prefs.json"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1280x720x24" \
    "$binary" --scene 9 --prefs "$work/prefs.json" --frames 240 --screenshot "$work/advert.png"
python3 "$here/window_advert_check.py" "$work/advert.png"
# The counters were reset and stored, and the player's copy of the advert settings was written.
grep -q '"levelAd": 0' "$work/prefs.json"
grep -q '"interstitialUnit"' "$work/adverts.json"
