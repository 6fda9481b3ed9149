#!/usr/bin/env bash
# The real program on a Wayland desktop with no X server at all (weston's headless backend):
# it starts on its own, with no platform named for it, shows its window and stays up until
# told to end. With neither Wayland nor X11 to reach, it says so in one line and exits 1.
set -euo pipefail
program=$1
work=$(mktemp -d)
weston_pid=
program_pid=
clean_up() {
    for pid in "$program_pid" "$weston_pid"; do
        [[ -n $pid ]] && kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null
    done
    rm -rf "$work"
}
trap clean_up EXIT
fail() { echo "$*" | cat -v >&2; exit 1; }

# A desktop of its own: the runtime folder must be private, as a session's is.
export XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE WAYLAND_DISPLAY

status=0
"$program" >"$work/out" 2>"$work/err" || status=$?
[[ $status == 1 ]] || fail "with no display at all: status $status, not 1"
[[ $(wc -l <"$work/err") == 1 ]] && grep -q 'DISPLAY' "$work/err" ||
    fail "with no display at all it said: $(cat "$work/err")"

weston --backend=headless-backend.so --socket=gx5-test --idle-time=0 >"$work/weston.log" 2>&1 &
weston_pid=$!
for ((i = 0; i < 500; i++)); do
    [[ -S $XDG_RUNTIME_DIR/gx5-test ]] && break
    kill -0 "$weston_pid" 2>/dev/null || fail "weston did not start: $(cat "$work/weston.log")"
    sleep 0.02
done
[[ -S $XDG_RUNTIME_DIR/gx5-test ]] || fail "weston made no socket: $(cat "$work/weston.log")"

# Qt unloads its Wayland shell plugins before the leak check runs, so what they keep can no
# longer be named or suppressed; the window's own memory is checked by every other window test.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
WAYLAND_DISPLAY=gx5-test "$program" >"$work/program.log" 2>&1 &
program_pid=$!
# Up and connected: the compositor's socket among its open files, and still running a moment
# later (a failed start ends at once).
for ((i = 0; i < 1500; i++)); do
    kill -0 "$program_pid" 2>/dev/null || fail "it ended under Wayland: $(cat "$work/program.log")"
    if ls -l "/proc/$program_pid/fd" 2>/dev/null | grep -q socket; then
        break
    fi
    sleep 0.02
done
sleep 2
kill -0 "$program_pid" 2>/dev/null || fail "it ended under Wayland: $(cat "$work/program.log")"
grep -q "wayland" "/proc/$program_pid/maps" || fail "it did not load Qt's Wayland platform"
kill -TERM "$program_pid"
status=0
wait "$program_pid" || status=$?
program_pid=
[[ $status == 143 ]] || fail "SIGTERM under Wayland: status $status, not 143: $(cat "$work/program.log")"
echo "under weston: passed"
