#!/usr/bin/env bash
# Starts the real program with a set file on its command line, as a file manager does, then
# saves with Ctrl+S: the Set is written back into that file with no dialog (a two-line file
# comes back as sixteen lines), and the caption names the file. Then once more with a file
# whose name is not valid UTF-8, saved with Save As under a new name typed into the dialog.
# Last, a step ticked and not applied, then Ctrl+Q and Enter: the question's default answer
# applies the step and saves it into the file before the program ends.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../tools/e2e/xvfb.sh"
start_xvfb
make_work_folder
work=$WORK
printf '$8000\r\nOO\n' >"$work/two lines.txt"

start_program "$work/program.log" "$program" "$work/two lines.txt"
window=$WINDOW
caption_is() { [[ $(xdotool getwindowname "$1" 2>/dev/null) == "$2" ]]; }
wait_until caption_is "$window" "two lines.txt — GX-5 Simulator" ||
    { echo "caption: $(xdotool getwindowname "$window")" >&2; exit 1; }
xdotool windowfocus --sync "$window"
sleep 0.2
expected="$work/expected.txt"
{ printf '%s\r\n' '$8000' OO; for ((i = 0; i < 14; i++)); do printf '\r\n'; done; } >"$expected"
press_until ctrl+s wait_until cmp -s "$expected" "$work/two lines.txt" || true

if ! cmp "$expected" "$work/two lines.txt"; then
    echo "the file from the command line was not loaded and saved back:" >&2
    od -c "$work/two lines.txt" | head -n 10 >&2
    cat "$work/program.log" >&2
    exit 1
fi
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true

latin2=$(printf '%s/sada \xe8\xed\xed.txt' "$work")
printf '$8000\r\nOO\n' >"$latin2"
start_program "$work/program2.log" "$program" "$latin2"
window=$WINDOW
xdotool windowfocus --sync "$window"
sleep 0.2
dialog=$(press_for_window ctrl+shift+s '^Save Set into File$')
xdotool windowfocus --sync "$dialog"
sleep 0.2
xdotool key ctrl+a
xdotool type --delay 2 "$work/from-latin2.txt"
press_return_until_closed "$dialog" '^Save Set into File$'
wait_until cmp -s "$expected" "$work/from-latin2.txt" || true
if ! cmp "$expected" "$work/from-latin2.txt"; then
    echo "the file with a name that is not UTF-8 was not loaded from the command line:" >&2
    cat "$work/program2.log" >&2
    exit 1
fi
kill "$APP_PID" 2>/dev/null || true
wait "$APP_PID" 2>/dev/null || true

printf 'O---------------\r\n\r\n' >"$work/quit.txt"
start_program "$work/program3.log" "$program" "$work/quit.txt"
window=$WINDOW
wait_until caption_is "$window" "quit.txt — GX-5 Simulator"
xdotool windowfocus --sync "$window"
sleep 0.2
eval "$(xdotool getwindowgeometry --shell "$window")"
xdotool mousemove --window "$window" 62 $((332 + HEIGHT - 434)) click 1 # CheckBox3
sleep 0.1
question=$(press_for_window ctrl+q '^GX-5 Simulator$')
[[ -n $question ]] || { echo "Ctrl+Q asked nothing" >&2; exit 1; }
xdotool windowfocus --sync "$question" 2>/dev/null || true
xdotool key Return
# Apply stores both rows of the sequence, Flash 2 written out whole.
{ printf '%s\r\n' O-O------------- ----------------; for ((i = 0; i < 14; i++)); do printf '\r\n'; done; } >"$expected"
wait_until cmp -s "$expected" "$work/quit.txt" || true
if ! cmp "$expected" "$work/quit.txt"; then
    echo "Ctrl+Q, Enter did not apply and save the ticked step:" >&2
    od -c "$work/quit.txt" | head -n 4 >&2
    exit 1
fi
wait_until bash -c "! kill -0 $APP_PID 2>/dev/null" || { echo "the program did not end" >&2; exit 1; }
echo "open from the command line: 3 passed, 0 failed"
