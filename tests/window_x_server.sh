#!/usr/bin/env bash
# One virtual X server for all the real-window runs: a screen per window shape, so a run picks its
# shape by screen instead of starting a server of its own (ctest starts it before the window tests
# and stops it after them; tools/screenshots.sh uses it too).
#   window_x_server.sh start STATE_DIR SHAPE...    (SHAPE: WIDTHxHEIGHT, one screen each, in order)
#   window_x_server.sh stop STATE_DIR
# STATE_DIR gets `display` (":N"), `auth` (its cookie), `screens` ("INDEX WIDTHxHEIGHT" lines) and `pid`.
set -euo pipefail
command=$1 state=$2
shift 2

stop() {
    [ -f "$state/pid" ] && kill "$(cat "$state/pid")" 2>/dev/null || true
    rm -rf "$state"
}

start() {
    command -v Xvfb >/dev/null && command -v xauth >/dev/null && command -v mcookie >/dev/null ||
        { echo "Xvfb, xauth or mcookie is missing (apt-get install xvfb xauth util-linux)" >&2; exit 77; }
    stop
    mkdir -p "$state"
    : >"$state/auth"
    local screens=() index=0
    : >"$state/screens"
    for shape in "$@"; do
        screens+=(-screen "$index" "${shape}x24")
        echo "$index $shape" >>"$state/screens"
        index=$((index + 1))
    done
    # The first free display number, as xvfb-run -a finds it; a server that loses the race exits and
    # the next number is tried.
    for number in $(seq 90 199); do
        [ -e "/tmp/.X$number-lock" ] && continue
        xauth -q -f "$state/auth" add ":$number" . "$(mcookie)"
        # -terminate: a server left behind by an interrupted run goes once no client has come for 10 minutes.
        setsid Xvfb ":$number" -auth "$state/auth" -nolisten tcp -terminate 600 "${screens[@]}" \
            -displayfd 3 3>"$state/ready" >"$state/log" 2>&1 </dev/null &
        echo $! >"$state/pid"
        for _ in $(seq 100); do
            [ -s "$state/ready" ] && break
            kill -0 "$(cat "$state/pid")" 2>/dev/null || break
            sleep 0.05
        done
        if [ -s "$state/ready" ]; then
            echo ":$number" >"$state/display"
            return 0
        fi
        kill "$(cat "$state/pid")" 2>/dev/null || true
        rm -f "$state/auth"
    done
    echo "no virtual X server could start: $(cat "$state/log")" >&2
    exit 1
}

case "$command" in
    start) start "$@" ;;
    stop) stop ;;
    *) echo "usage: window_x_server.sh start|stop STATE_DIR [SHAPE...]" >&2; exit 2 ;;
esac
