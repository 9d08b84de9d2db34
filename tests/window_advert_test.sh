#!/usr/bin/env bash
# Opens a level in the real window under Xvfb with an interstitial due, so the local provider's card
# comes up after its loading delay, and checks the screenshot.
# Usage: window_advert_test.sh TINTMAZE_BINARY WORK_DIR
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
binary="$1"
work="$2/window_advert_test"
source "$here/window_common.sh"
window_test_needs "$binary"
rm -rf "$work"
mkdir -p "$work"
echo '{"first": 1, "levelAd": 5}' >"$work/prefs.json"
window_screen 1280x720
SDL_AUDIODRIVER=dummy "$binary" --scene 9 --prefs "$work/prefs.json" --frames 240 --screenshot "$work/advert.png"
python3 "$here/window_advert_check.py" "$work/advert.png"
# The counters were reset and stored, and the player's copy of the advert settings was written.
grep -q '"levelAd": 0' "$work/prefs.json"
grep -q '"interstitialUnit"' "$work/adverts.json"
