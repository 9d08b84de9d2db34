#!/bin/bash
# Without any display the window game says so, suggests --headless and exits non-zero instead of
# running where nobody can see it.
set -u
exe=$1
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
      timeout 20 "$exe" --prefs "$(mktemp -d)/prefs.json" --frames 5 2>&1)
status=$?
if [ "$status" -eq 0 ] || [ "$status" -eq 124 ]; then
    echo "expected a failure without a display, got status $status: $out"
    exit 1
fi
case "$out" in
    *"no display"*"--headless"*) exit 0 ;;
    *) echo "the message does not say there is no display: $out"; exit 1 ;;
esac
