# Sourced by the real-window tests: skips (status 77) without a virtual X server or python3, and turns
# the leak checker off for the window run under the sanitizers: SDL unloads the X libraries at exit,
# so their allocations cannot be told from ours. (grep reads all of ldd's output: with -q it could
# quit early, and under pipefail ldd's broken pipe would fail the test.)
window_test_needs() {  # BINARY
    if ! command -v Xvfb >/dev/null || ! command -v xauth >/dev/null || ! command -v python3 >/dev/null; then
        echo "SKIP: Xvfb, xauth or python3 is not installed (apt-get install xvfb xauth python3)"
        exit 77
    fi
    if ldd "$1" 2>/dev/null | grep libasan >/dev/null; then
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    fi
}

# The window shapes the tests draw at: the shared server has one screen for each.
window_shapes=(1280x720 800x600 600x1000 1920x1080 1600x900 1024x768 1680x720 540x960)

# Points DISPLAY at the screen of that shape on the shared virtual X server (TINT_X_SERVER, started
# by ctest through window_x_server.sh). A script run on its own, or after that server has gone,
# starts one for itself. SDL puts the window on the default screen only without RandR: with it,
# every screen is a display and the window goes to the first.
window_screen() {  # WIDTHxHEIGHT
    local state="${TINT_X_SERVER:-}"
    if [ -z "$state" ] || ! kill -0 "$(cat "$state/pid" 2>/dev/null)" 2>/dev/null; then
        state="$(mktemp -d)/x"
        bash "$(dirname "${BASH_SOURCE[0]}")/window_x_server.sh" start "$state" "${window_shapes[@]}"
        # shellcheck disable=SC2064
        trap "bash '$(dirname "${BASH_SOURCE[0]}")/window_x_server.sh' stop '$state'" EXIT
        export TINT_X_SERVER="$state"
    fi
    local index
    index=$(awk -v shape="$1" '$2 == shape { print $1 }' "$state/screens")
    [ -n "$index" ] || { echo "no screen of $1 on the virtual X server" >&2; return 1; }
    export DISPLAY="$(cat "$state/display").$index" XAUTHORITY="$state/auth" SDL_VIDEODRIVER=x11 \
        SDL_VIDEO_X11_XRANDR=0
}
