# Sourced: starts a private Xvfb on a free display and stops it on exit.
# Xvfb picks the display itself (-displayfd), so parallel runs never race for a number.
start_xvfb() {
    local fifo
    XVFB_DIR=$(mktemp -d)
    fifo=$XVFB_DIR/display
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fifo" >"$XVFB_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    local number
    if ! read -r -t 10 number <"$fifo"; then
        echo "Xvfb did not start:" >&2
        cat "$XVFB_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"
    trap stop_xvfb EXIT
}

# Ends the program under test (APP_PID, when set) and the server; safe under set -e.
stop_xvfb() {
    local pid
    for pid in "${APP_PID:-}" "${XVFB_PID:-}"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "${XVFB_DIR:-}"
}

# Prints the id of the first visible window whose name matches, polling every 20 ms for up
# to 30 s (a sanitizer build on a busy machine can take a while to show its window).
wait_for_window() {
    local pattern=$1 tries=${2:-1500} id
    for ((i = 0; i < tries; i++)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        sleep 0.02
    done
    echo "no window named $pattern appeared" >&2
    return 1
}
