# Sourced: a private Xvfb on a free display and a work folder, both gone again on exit.
# Xvfb picks the display itself (-displayfd), so parallel runs never race for a number.
# It takes no network connections, and -ac lets a program run as another user than the one
# who started the server (the installed-as-user run) connect without relying on how the
# machine's X server decides who is local. -noreset: by default the server resets whenever
# its last client leaves, and refuses connections meanwhile, so a program started just as
# the one before it ended now and then could not connect.
start_xvfb() {
    local fifo number
    XVFB_DIR=$(mktemp -d)
    fifo=$XVFB_DIR/display
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -ac -noreset 3>"$fifo" >"$XVFB_DIR/xvfb.log" 2>&1 &
    XVFB_PID=$!
    if ! read -r -t 10 number <"$fifo"; then
        echo "Xvfb did not start:" >&2
        cat "$XVFB_DIR/xvfb.log" >&2
        return 1
    fi
    export DISPLAY=":$number"
}

# Makes WORK, a fresh folder that any user may enter (the program may run as another user).
make_work_folder() {
    WORK=$(mktemp -d)
    chmod 755 "$WORK"
    # The program's recent files go here, not into the user's own configuration.
    export XDG_CONFIG_HOME=$WORK/config
}

# Ends the program under test and the server, and removes the work folder, even where a test
# left parts of it read-only; safe under set -e.
clean_up() {
    local pid
    for pid in "${APP_PID:-}" "${XVFB_PID:-}"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    rm -rf "${XVFB_DIR:-}"
    if [[ -n "${WORK:-}" ]]; then
        chmod -R u+w "$WORK" 2>/dev/null || true
        rm -rf "$WORK"
    fi
}
trap clean_up EXIT

# Prints the id of the first visible window whose name matches, polling every 20 ms for up
# to 30 s (a sanitizer build on a busy machine can take a while to show its window). Gives
# up early when the process PID, if given, has ended. Usage: wait_for_window PATTERN [TRIES [PID]]
wait_for_window() {
    local pattern=$1 tries=${2:-1500} pid=${3:-} id i
    for ((i = 0; i < tries; i++)); do
        id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1)
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
        if [[ -n "$pid" ]] && ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before a window named $pattern appeared" >&2
            return 1
        fi
        sleep 0.02
    done
    echo "no window named $pattern appeared" >&2
    return 1
}

# Starts a program (the command and its arguments) on the virtual screen with its output in
# LOG, and sets APP_PID and WINDOW, the id of its main window. If the window never comes, the
# program's output is shown, so the reason can be read. A program that could not even
# connect to the server is started again, up to three times in all: on these machines a
# fresh server has now and then refused a first client, which says nothing of the program.
# Usage: start_program LOG COMMAND...
start_program() {
    local log=$1 attempt
    shift
    for ((attempt = 1; attempt <= 3; attempt++)); do
        "$@" >"$log" 2>&1 &
        APP_PID=$!
        if WINDOW=$(wait_for_window 'GX-5 Simulator$' 1500 "$APP_PID"); then
            return 0
        fi
        kill -0 "$APP_PID" 2>/dev/null && break
        wait "$APP_PID" 2>/dev/null || true
        grep -q 'could not connect to display' "$log" || break
        echo "note: the program could not connect to $DISPLAY (attempt $attempt);" \
            "the server answers root: $(xdotool getdisplaygeometry 2>&1)" >&2
    done
    cat "$log" >&2
    return 1
}

# Presses KEYS, then runs CHECK...; presses again while the check fails, five times in all.
# A key that comes before the program has taken the focus, or one that a popup took, is
# pressed again. Usage: press_until KEYS CHECK...
press_until() {
    local keys=$1 attempt
    shift
    for ((attempt = 0; attempt < 5; attempt++)); do
        xdotool key "$keys"
        "$@" 2>/dev/null && return 0
    done
    echo "pressing $keys five times did not make this true: $*" >&2
    return 1
}

# Runs CHECK... every 20 ms until it succeeds, for up to 10 s. Usage: wait_until CHECK...
wait_until() {
    local i
    for ((i = 0; i < 500; i++)); do
        "$@" && return 0
        sleep 0.02
    done
    return 1
}

# Succeeds when the window with this id no longer shows. Usage: window_closed ID PATTERN
window_closed() {
    ! xdotool search --onlyvisible --name "$2" 2>/dev/null | grep -qx "$1"
}

# Presses KEYS until a window whose name matches PATTERN shows, and prints its id.
# Usage: press_for_window KEYS PATTERN
press_for_window() {
    press_until "$1" wait_for_window "$2" 100
}

# Presses Return in the dialog with the given id until it closes, waiting up to 10 s after
# each press. A Return that comes while the file name completer's list is open (it pops up as
# a path is typed, and on a busy machine can still be open after typing ends) only closes
# that list; the next one saves. Usage: press_return_until_closed DIALOG PATTERN
press_return_until_closed() {
    press_until Return wait_until window_closed "$1" "$2"
}
