#!/usr/bin/env bash
# The real program as a screen reader drives it, over AT-SPI on a private session bus: a step
# box ticked through its Toggle action and Apply through its Press action store the tick, the
# Set Overview's eight sequences are read with their figures, and one is chosen through its
# action.
set -euo pipefail
program=$1
here=$(cd "$(dirname "$0")" && pwd)
if [[ -z "${GX5_IN_SESSION_BUS:-}" ]]; then
    # A session bus of its own, gone with the test: the accessibility bus is found through it.
    exec env GX5_IN_SESSION_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$here/../../tools/e2e/xvfb.sh"
start_xvfb
make_work_folder
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$WORK/bus.log" 2>&1 &
bus_pid=$!
trap 'kill $bus_pid 2>/dev/null || true; clean_up' EXIT
cd "$WORK"
start_program "$WORK/program.log" env LANG=C.UTF-8 LANGUAGE= QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    "$program"
# Debian's own Python, which has pyatspi, whatever python3 comes first on the PATH.
if ! /usr/bin/python3 "$here/screen_reader.py"; then
    echo "the program said:" >&2
    cat -v "$WORK/program.log" >&2
    exit 1
fi
