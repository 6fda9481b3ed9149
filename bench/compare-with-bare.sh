#!/usr/bin/env bash
# Times the simulator against a bare Qt window (bench/BareWindow.cpp) under one Xvfb,
# alternating the two so that both see the same machine: exec to window mapped, START_RUNS
# times each, then CPU while playing for SECONDS seconds, CPU_RUNS times each (the bare
# window with --play does the simulator's per-tick work). Prints the raw medians and
# "start-up ratio R" and "playing CPU ratio R" (simulator / bare).
# Usage: bash bench/compare-with-bare.sh [START_RUNS [CPU_RUNS [SECONDS]]]   (default 15 3 10)
set -euo pipefail
cd "$(dirname "$0")/.."
start_runs=${1:-15}
cpu_runs=${2:-3}
seconds=${3:-10}

source bench/setup.sh gx5sim gx5_bare_window gx5_window_shown_probe
simulator=build/ui/gx5sim
bare=build/bench/gx5_bare_window
probe=build/bench/gx5_window_shown_probe

# CPU time of a process in nanoseconds, exact where /proc/PID/stat counts whole ticks.
cpu_ns() { awk '{ print $1 }' "/proc/$1/schedstat"; }

# Percent of a core the command uses for SECONDS, after a second to settle.
playing_cpu() {
    local pattern=$1 before after
    shift
    "$@" >"$WORK/playing.log" 2>&1 &
    APP_PID=$!
    wait_for_window "$pattern" 1500 "$APP_PID" >/dev/null
    sleep 1
    before=$(cpu_ns "$APP_PID")
    sleep "$seconds"
    after=$(cpu_ns "$APP_PID")
    if ! kill "$APP_PID" 2>/dev/null; then
        echo "$* ended while playing:" >&2
        cat "$WORK/playing.log" >&2
        exit 1
    fi
    wait "$APP_PID" 2>/dev/null || true
    APP_PID=
    awk -v ns=$((after - before)) -v s="$seconds" 'BEGIN { printf "%.3f\n", 100 * ns / 1e9 / s }'
}

# One untimed start of each first, so neither pays for a cold file cache.
"$probe" 'GX-5 Simulator' "$simulator" >/dev/null
"$probe" 'Bare Window' "$bare" >/dev/null
declare -a simulator_start bare_start simulator_cpu bare_cpu
for ((run = 0; run < start_runs; run++)); do
    simulator_start+=("$("$probe" 'GX-5 Simulator' "$simulator")")
    bare_start+=("$("$probe" 'Bare Window' "$bare")")
done
for ((run = 0; run < cpu_runs; run++)); do
    simulator_cpu+=("$(playing_cpu '^GX-5 Simulator$' "$simulator")")
    bare_cpu+=("$(playing_cpu '^Bare Window$' "$bare" --play)")
done

s=$(printf '%s\n' "${simulator_start[@]}" | median)
b=$(printf '%s\n' "${bare_start[@]}" | median)
sc=$(printf '%s\n' "${simulator_cpu[@]}" | median)
bc=$(printf '%s\n' "${bare_cpu[@]}" | median)
echo "exec to window mapped, median of $start_runs: simulator $s ms, bare $b ms"
echo "CPU while playing, median of $cpu_runs x ${seconds} s: simulator $sc %, bare $bc %"
awk -v s="$s" -v b="$b" 'BEGIN { printf "start-up ratio %.2f\n", s / b }'
awk -v s="$sc" -v b="$bc" 'BEGIN { printf "playing CPU ratio %.2f\n", s / b }'
