#!/usr/bin/env bash
# Drives the real program as a user would: tick steps 2 and 3 of Flash 1, take the second
# tick back with Ctrl+Z, press "Apply", then save with Ctrl+S through Qt's own dialog into a
# temporary folder, and compare the file's bytes.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../tools/e2e/xvfb.sh"
start_xvfb
make_work_folder
work=$WORK

start_program "$work/program.log" "$program"
window=$WINDOW
xdotool windowfocus --sync "$window"

# Positions are the client area's; the menu bar above it is whatever height is left.
eval "$(xdotool getwindowgeometry --shell "$window")"
menu_height=$((HEIGHT - 434))
click() { xdotool mousemove --window "$window" "$1" $(($2 + menu_height)) click 1; sleep 0.1; }
click 49 332   # CheckBox2: step 2 of Flash 1
click 62 332   # CheckBox3: step 3 of Flash 1
xdotool key ctrl+z
sleep 0.1
click 354 340  # Apply
dialog=$(press_for_window ctrl+s '^Save Set into File$')
xdotool windowfocus --sync "$dialog"
xdotool key ctrl+a
xdotool type --delay 5 "$work/saved.txt"
press_return_until_closed "$dialog" '^Save Set into File$'

wait_until test -s "$work/saved.txt" || true

expected="$work/expected.txt"
printf '%s\r\n' OO-------------- --O------------- O-O------------- ------O--------- \
    O-O------------- ----O-----O----- O-------O------- --------O-O----- \
    O-O-O----------- ------O---O----- O--------------- ----O-O-O------- \
    OOOOOO---------- --------OOOOOO-- OOO-----OOO----- ----OOO-----OOO- >"$expected"

if ! cmp "$expected" "$work/saved.txt"; then
    echo "saved file differs from what the user made:" >&2
    od -c "$work/saved.txt" | head -n 20 >&2 || true
    cat "$work/program.log" >&2
    exit 1
fi
echo "end-to-end save: 1 passed, 0 failed"
