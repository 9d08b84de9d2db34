# Sourced by the real-window tests: skips (status 77) without a virtual X server or python3, and turns
# the leak checker off for the window run under the sanitizers: SDL unloads the X libraries at exit,
# so their allocations cannot be told from ours. (grep reads all of ldd's output: with -q it could
# quit early, and under pipefail ldd's broken pipe would fail the test.)
window_test_needs() {  # BINARY
    if ! command -v xvfb-run >/dev/null || ! command -v xauth >/dev/null || ! command -v python3 >/dev/null; then
        echo "SKIP: xvfb-run, xauth or python3 is not installed (apt-get install xvfb xauth python3)"
        exit 77
    fi
    if ldd "$1" 2>/dev/null | grep libasan >/dev/null; then
        export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
    fi
}
