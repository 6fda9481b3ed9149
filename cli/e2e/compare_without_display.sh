#!/usr/bin/env bash
# gx5sim --compare FIRST SECOND with no display: a line for each sequence and channel whose
# texts differ, judged by the steps played (a text that does not parse plays dark); exit 0
# when no sequence plays differently, 1 when one does, 2 with one line when a file cannot be
# read. The output is the same bytes in every locale.
set -euo pipefail
program=$1
source "$(dirname "$0")/../../tools/e2e/command.sh"
header="sequence${T}channel${T}first${T}second${T}difference"

sixteen 'O' '-O' '$XYZ' '' 'O-O-' > "$work/first.txt"
# Sequence 0: the same step 16 written out; sequence 1: dark either way (a text that does not
# parse); sequence 2 plays other steps.
sixteen '---------------O' '-O' '----' '' 'O--O' > "$work/same.txt"
sixteen '---------------O' '-O' '----' '' 'O--O' '' '' '' '' '' '' '' '' '' 'O' > "$work/other.txt"

status=0
run --compare "$work/first.txt" "$work/same.txt" >"$work/out" 2>"$work/err" || status=$?
[[ $status == 1 ]] || fail "sequence 2 plays differently: status $status, not 1"
expected="$header
0${T}Flash 1${T}O${T}---------------O${T}same steps, other text
1${T}Flash 1${T}\$XYZ${T}----${T}same steps, other text
2${T}Flash 1${T}O-O-${T}O--O${T}plays differently"
[[ $(cat "$work/out") == "$expected" ]] || fail "compare: $(diff <(echo "$expected") "$work/out")"
[[ ! -s $work/err ]] || fail "compare said: $(cat "$work/err")"

# Only texts that play alike differ: status 0, the lines still shown.
sixteen 'O' '-O' '$XYZ' '' 'O-O-' '' '' '' '' '' '' '' '' '' '' 'o' > "$work/alike.txt"
sixteen 'O' '-O' '$XYZ' '' 'O-O-' '' '' '' '' '' '' '' '' '' '' 'O' > "$work/alike2.txt"
status=0
run --compare "$work/alike.txt" "$work/alike2.txt" >"$work/out" 2>&1 || status=$?
[[ $status == 0 ]] || fail "texts that play alike: status $status, not 0"
[[ $(cat "$work/out") == "$header
7${T}Flash 2${T}o${T}O${T}same steps, other text" ]] || fail "alike: $(cat "$work/out")"

# A kept text still plays differently when its partner's new text does not parse and darkens
# the sequence: both channels are judged, and the comparison says the sequence differs.
sixteen 'O-O-O-O---------' '----------------' > "$work/lit.txt"
sixteen 'O-O-O-O---------' '$XYZ' > "$work/darkened.txt"
for order in "lit darkened" "darkened lit"; do
    read -r one two <<<"$order"
    status=0
    run --compare "$work/$one.txt" "$work/$two.txt" >"$work/out" 2>&1 || status=$?
    [[ $status == 1 ]] || fail "a darkened channel ($order): status $status, not 1"
    grep -q "^0${T}Flash 1${T}O-O-O-O---------${T}O-O-O-O---------${T}plays differently\$" \
        "$work/out" || fail "a darkened channel ($order) not reported: $(cat "$work/out")"
done

LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 run --compare "$work/first.txt" "$work/other.txt" \
    >"$work/czech" 2>/dev/null || true
LANG=C LC_ALL=C run --compare "$work/first.txt" "$work/other.txt" >"$work/c" 2>/dev/null || true
cmp -s "$work/czech" "$work/c" || fail "the output differs in Czech: $(diff "$work/c" "$work/czech")"

status=0
run --compare "$work/first.txt" "$work/missing.txt" >"$work/out" 2>"$work/err" || status=$?
[[ $status == 2 ]] || fail "a missing file: status $status, not 2"
[[ ! -s $work/out && $(wc -l <"$work/err") == 1 ]] && grep -q 'missing.txt' "$work/err" ||
    fail "a missing file said: $(cat "$work/err") and printed $(cat "$work/out")"

finish "compare without a display"
