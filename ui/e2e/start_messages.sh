#!/usr/bin/env bash
# Qt's messages reach standard error while the program runs: those of the application's start
# are held only until it has started (so that a start without a window system says one line,
# not Qt's page), and every later one goes out as it comes.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../tools/e2e/xvfb.sh"
start_xvfb
make_work_folder
cd "$WORK"

# A style that is not there: Qt says so, and goes on with its own.
QT_STYLE_OVERRIDE=no-such-style "$program" >"$WORK/program.log" 2>&1 &
APP_PID=$!
window=$(wait_for_window '^GX-5 Simulator$' 1500 "$APP_PID")
[[ -n $window ]]
# Looked at while the window is open: held messages would come only at the end.
wait_until grep -q 'no-such-style' "$WORK/program.log" || {
    echo "Qt's message did not reach standard error while the program ran:" >&2
    cat "$WORK/program.log" >&2
    exit 1
}
kill -TERM "$APP_PID"
wait "$APP_PID" || true
APP_PID=
echo "start messages: passed"
