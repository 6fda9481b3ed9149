#!/usr/bin/env bash
# gx5sim --check RULE FILE… and --report FILE… with no display: the verdicts of each rule with
# their exit statuses, a missing file among others (status 2, its one line, the others' lines
# all there), one header for many files, and the example Set whose flickering row is 8 flashes.
set -euo pipefail
program=$1
examples=$2
source "$(dirname "$0")/../../tools/e2e/command.sh"

# One sequence lit in each Set, Flash 2 dark: 2.02 flashes a second (121.0 a minute).
sixteen 'O-------O-------' >"$work/two.txt"
sixteen 'O---------------' >"$work/one.txt"
expect() {
    local rule=$1 file=$2 want=$3 status=0
    run --check "$rule" "$work/$file" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == "$want" ]] || fail "--check $rule $file: status $status, not $want"
}
expect warning two.txt 0 # 2.02 a second
expect hazard two.txt 1  # 121.0 a minute, above 120
expect hazard one.txt 0  # 60.5 a minute
expect emergency one.txt 1 # 60.5, below 75
expect emergency two.txt 1 # each 121.0 passes, both together only 121.0
expect screen two.txt 0

status=0
run --check warning "$work/two.txt" >"$work/out" || status=$?
[[ $(head -n 1 "$work/out") == "file${T}sequence${T}channel${T}result${T}reason" ]] ||
    fail "--check header: $(head -n 1 "$work/out")"
grep -qF "$work/two.txt${T}0${T}Flash 1${T}pass${T}2.02 a second, within 1.0 to 4.0" "$work/out" ||
    fail "--check line: $(sed -n 2p "$work/out")"
[[ $(wc -l <"$work/out") == 17 ]] || fail "--check lines: $(wc -l <"$work/out")"
run --check emergency "$work/two.txt" >"$work/out" || true
[[ $(wc -l <"$work/out") == 25 ]] || fail "--check emergency lines: $(wc -l <"$work/out")"
grep -qF "${T}0${T}both${T}fail${T}121.0 a minute together, below 150.0" "$work/out" ||
    fail "--check emergency both: $(sed -n 4p "$work/out")"

# A missing file among others: status 2, one line for it, the others checked.
status=0
run --check warning "$work/two.txt" "$work/missing.txt" "$work/one.txt" >"$work/out" \
    2>"$work/err" || status=$?
[[ $status == 2 ]] || fail "--check with a missing file: status $status"
[[ $(wc -l <"$work/err") == 1 ]] && grep -q 'missing.txt' "$work/err" ||
    fail "--check with a missing file said: $(cat -v "$work/err")"
[[ $(grep -c "one.txt" "$work/out") == 16 && $(grep -c "two.txt" "$work/out") == 16 ]] ||
    fail "--check with a missing file lost lines"

# Many files: one header with a first column file.
run --report "$work/one.txt" "$work/two.txt" >"$work/out"
[[ $(grep -c '^file' "$work/out") == 1 && $(wc -l <"$work/out") == 33 ]] ||
    fail "--report of two files: $(head -n 2 "$work/out")"

# The example Set's flickering rows: 8 flashes, 8.06 a second, and the warning rule fails them.
run --report "$examples/Alternating.txt" >"$work/out" || true
grep -qF "O-O-O-O-O-O-O-O-${T}8${T}8${T}8.06${T}" "$work/out" ||
    fail "Alternating.txt's flicker: $(grep -F 'O-O-O-O-O-O-O-O-' "$work/out")"
run --check warning "$examples/Alternating.txt" >"$work/out" || true
grep -qF "fail${T}8.06 a second, above 4.0" "$work/out" || fail "the flicker passed the warning rule"

finish "check without a display"
