#!/usr/bin/env bash
# Ends the real program with SIGTERM, SIGHUP and SIGINT, as a session ending or a kill does:
# it leaves through its event loop with status 128 + the signal, asks nothing, even with a
# modal dialog open, and leaves no file behind in its folder.
set -euo pipefail
program=$1
here=$(dirname "$0")
source "$here/../../tools/e2e/xvfb.sh"
start_xvfb
make_work_folder
work=$WORK
cd "$work"

# Runs the program and writes how it ended, "exit N" or "signal N": a program killed by a
# signal and one that left with status 128 + the signal look the same to the shell.
# Usage: run_and_report PID_FILE STATUS_FILE PROGRAM...   (perl is part of every Debian)
run_and_report() {
    perl -e '
        my ($pid_file, $status_file, @command) = @ARGV;
        my $pid = fork() // die "fork: $!";
        if ($pid == 0) { exec(@command) or exit 127; }
        open(my $out, ">", $pid_file) or die; print $out $pid; close($out);
        waitpid($pid, 0);
        open($out, ">", $status_file) or die;
        print $out (($? & 127) ? "signal " . ($? & 127) : "exit " . ($? >> 8));
        close($out);' "$@"
}

passed=0
for signal in TERM HUP INT; do
    for with_dialog in no yes; do
        rm -f "$work/pid" "$work/status"
        run_and_report "$work/pid" "$work/status" "$program" >"$work/program.log" 2>&1 &
        wrapper=$!
        wait_until test -s "$work/pid"
        APP_PID=$(cat "$work/pid")
        window=$(wait_for_window '^GX-5 Simulator$' 1500 "$APP_PID")
        if [[ $with_dialog == yes ]]; then
            xdotool windowfocus --sync "$window"
            sleep 0.2
            press_for_window ctrl+o '^Load Set from File$' >/dev/null
        fi
        kill -s "$signal" "$APP_PID"
        if ! timeout 10 tail --pid="$APP_PID" -f /dev/null; then
            echo "SIG$signal (modal dialog: $with_dialog) did not end the program" >&2
            exit 1
        fi
        wait "$wrapper" || true
        APP_PID=
        expected="exit $((128 + $(kill -l "$signal")))"
        if [[ $(cat "$work/status") != "$expected" ]]; then
            echo "SIG$signal (modal dialog: $with_dialog): $(cat "$work/status"), not $expected" >&2
            cat "$work/program.log" >&2
            exit 1
        fi
        passed=$((passed + 1))
    done
done
leftovers=$(find "$work" -maxdepth 1 -name '.gx5sim-*')
if [[ -n $leftovers ]]; then
    echo "left behind: $leftovers" >&2
    exit 1
fi
echo "end by signal: $passed passed, 0 failed"
