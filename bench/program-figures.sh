#!/usr/bin/env bash
# Measures the real program under Xvfb and prints a table; each figure is the median of RUNS
# runs. Run on an otherwise idle machine: bash bench/program-figures.sh [RUNS]   (default 5)
# SOAK_SECONDS (default 600) is how long random clicks and keys work the window before its
# memory is measured again.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}

source bench/setup.sh gx5sim gx5_window_tick_bench gx5_window_shown_probe gx5_paste_stall_bench
soak_seconds=${SOAK_SECONDS:-600}
work=$WORK
program=build/ui/gx5sim

rss_mb() { awk '/^VmRSS:/ { printf "%.1f\n", $2 / 1024 }' "/proc/$1/status"; }
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Chooses a file in the dialog that is open now.
answer_dialog() {
    local dialog
    dialog=$(wait_for_window "^$1\$")
    xdotool windowfocus --sync "$dialog"
    xdotool key ctrl+a
    xdotool type --delay 2 "$2"
    press_return_until_closed "$dialog" "^$1\$"
    sleep 0.3 # the dialog's window goes a moment before the program leaves its modal loop
}

echo "runs: $runs" >&2
declare -a shown rss_start rss_after cpu
for ((run = 0; run < runs; run++)); do
    shown+=("$(build/bench/gx5_window_shown_probe 'GX-5 Simulator' "$program")")
done

printf '%s\r\n' OOOO---------------- > "$work/load.txt"
for ((run = 0; run < runs; run++)); do
    "$program" >/dev/null 2>&1 &
    APP_PID=$!
    window=$(wait_for_window '^GX-5 Simulator$')
    sleep 1
    rss_start+=("$(rss_mb "$APP_PID")")
    before=$(cpu_ticks "$APP_PID")
    sleep 10
    after=$(cpu_ticks "$APP_PID")
    cpu+=("$(awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" 'BEGIN { printf "%.2f", 100 * t / hz / 10 }')")
    xdotool windowfocus --sync "$window"
    # Client area positions: below the menu bar, whatever its height.
    eval "$(xdotool getwindowgeometry --shell "$window")"
    top=$((HEIGHT - 434))
    xdotool mousemove --window "$window" 94 $((388 + top)) click 1   # Load Set
    answer_dialog 'Load Set from File' "$work/load.txt"
    xdotool mousemove --window "$window" 333 $((388 + top)) click 1  # Save Set
    answer_dialog 'Save Set into File' "$work/saved-$run.txt"
    wait_until test -s "$work/saved-$run.txt" || { echo "the save did not happen" >&2; exit 1; }
    rss_after+=("$(rss_mb "$APP_PID")")
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
done

tick_table() {
    local line
    for ((run = 0; run < runs; run++)); do
        build/bench/gx5_window_tick_bench 160
    done >"$work/ticks"
    for column in 1 2 3 4; do
        awk -v c=$column '{ print $c }' "$work/ticks" | median
    done | paste -sd' '
}
read -r mean p99 max drift < <(tick_table)
# The other core busy with a spinning process for the whole measurement.
( while :; do :; done ) &
spinner=$!
read -r busy_mean busy_p99 busy_max busy_drift < <(tick_table)
kill "$spinner"

# The longest time between two ticks while a paste meets 100 MB on the X11 clipboard.
declare -a paste_stall
for ((run = 0; run < runs; run++)); do
    paste_stall+=("$(build/bench/gx5_paste_stall_bench 100 2>/dev/null)")
done

# Random clicks on the step boxes, the selector and Apply, and random editing and playback
# keys (never a file dialog or Quit), from a fixed seed, for SOAK_SECONDS; resident memory
# before and after.
soak() {
    local window top action x y
    local -a boxes=(28 41 54 67 82 95 108 121 137 150 163 176 191 204 217 230)
    local -a keys=(space Left Right Up Down Tab shift+Tab ctrl+Left ctrl+Right ctrl+z ctrl+y
                   ctrl+shift+z ctrl+c ctrl+v ctrl+Return ctrl+1 ctrl+2 ctrl+4 ctrl+8 ctrl+h
                   ctrl+period ctrl+comma)
    "$program" >"$work/soak.log" 2>&1 &
    APP_PID=$!
    window=$(wait_for_window '^GX-5 Simulator$')
    sleep 1
    eval "$(xdotool getwindowgeometry --shell "$window")"
    top=$((HEIGHT - 434))
    local before end batch
    before=$(rss_mb "$APP_PID")
    RANDOM=20261215
    end=$((SECONDS + soak_seconds))
    while ((SECONDS < end)); do
        batch=()
        for ((action = 0; action < 20; action++)); do
            case $((RANDOM % 4)) in
            0) x=$((boxes[RANDOM % 16] + 6)); y=$((top + (RANDOM % 2 ? 332 : 352)))
               batch+=(mousemove --window "$window" "$x" "$y" click 1) ;;
            1) batch+=(mousemove --window "$window" 450 $((top + 72 + 42 * (RANDOM % 8))) click 1) ;;
            2) batch+=(mousemove --window "$window" 354 $((top + 340)) click 1) ;;
            *) batch+=(key --window "$window" "${keys[RANDOM % ${#keys[@]}]}") ;;
            esac
        done
        xdotool "${batch[@]}" 2>/dev/null || true
        sleep 0.05
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            echo "the program ended during the random run:" >&2
            cat "$work/soak.log" >&2
            exit 1
        fi
    done
    sleep 1
    echo "$before $(rss_mb "$APP_PID")"
    kill "$APP_PID"
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
}
read -r soak_before soak_after < <(soak)

printf '| figure | median of %d runs | target |\n|---|---|---|\n' "$runs"
printf '| exec to window shown | %s ms | < 150 ms |\n' "$(printf '%s\n' "${shown[@]}" | median)"
printf '| resident memory after start | %s MB | < 40 MB |\n' "$(printf '%s\n' "${rss_start[@]}" | median)"
printf '| resident memory after a load and a save | %s MB | < 40 MB |\n' "$(printf '%s\n' "${rss_after[@]}" | median)"
printf '| CPU while playing, 10 s | %s %% of a core | < 1 %% |\n' "$(printf '%s\n' "${cpu[@]}" | median)"
printf '| tick period, mean (idle) | %s ms | 62 +- 0.05 ms |\n' "$mean"
printf '| tick deviation, p99 / max (idle) | %s / %s ms | p99 <= 1 ms |\n' "$p99" "$max"
printf '| drift over 160 ticks (idle) | %s ms | < 2 ms |\n' "$drift"
printf '| tick period, mean (other core busy) | %s ms | 62 +- 0.05 ms |\n' "$busy_mean"
printf '| tick deviation, p99 / max (other core busy) | %s / %s ms | p99 <= 1 ms |\n' "$busy_p99" "$busy_max"
printf '| drift over 160 ticks (other core busy) | %s ms | < 2 ms |\n' "$busy_drift"
printf '| longest time between ticks during a paste of 100 MB | %s ms | < 100 ms |\n' "$(printf '%s\n' "${paste_stall[@]}" | median)"
printf '| resident memory before / after %d s of random clicks and keys (one run) | %s / %s MB | within 10 MB |\n' "$soak_seconds" "$soak_before" "$soak_after"
