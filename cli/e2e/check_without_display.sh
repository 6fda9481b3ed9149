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
grep -qF "$work/two.txt${T}0${T}Flash 1${T}pass${T}121.0 a minute, within flashes_per_minute 60..240" "$work/out" ||
    fail "--check line: $(sed -n 2p "$work/out")"
[[ $(wc -l <"$work/out") == 17 ]] || fail "--check lines: $(wc -l <"$work/out")"
run --check emergency "$work/two.txt" >"$work/out" || true
[[ $(wc -l <"$work/out") == 25 ]] || fail "--check emergency lines: $(wc -l <"$work/out")"
grep -qF "${T}0${T}both${T}fail${T}121.0 a minute together, below both_flashes_per_minute 150.." "$work/out" ||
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
grep -qF "fail${T}483.9 a minute, above flashes_per_minute 60..240" "$work/out" || fail "the flicker passed the warning rule"

# Anticollision lights: 40 to 100 flashes a minute a channel, at most 180 together, counted
# where either lamp is lit.
sixteen 'O-O-------------' >"$work/double.txt"
sixteen 'O---------------' '--------O-------' >"$work/apart.txt"
sixteen 'O-------O-------' 'O-------O-------' >"$work/same-moment.txt"
sixteen 'OOOOOOOOOOOOOOOO' >"$work/steady.txt"
expect anticollision one.txt 0
expect anticollision double.txt 0
expect anticollision two.txt 1
expect anticollision apart.txt 0
expect anticollision steady.txt 1
run --check anticollision "$work/same-moment.txt" >"$work/out" || true
grep -qF "${T}0${T}both${T}pass${T}121.0 a minute together, within both_flashes_per_minute ..180" \
    "$work/out" || fail "lamps flashing at one moment: $(sed -n 4p "$work/out")"

# Rules of one's own: checked as written, listed with the built-in ones; a faulty file is
# refused whole, a line for each fault with its line number, status 2.
cat >"$work/rules.txt" <<'RULES'
[club]
for = night flying at our field
source = club handbook 2026
flashes_per_minute = 50..70
both_flashes_per_minute = ..140
effective_intensity_percent = 30..
steady = fails
RULES
expect_with_rules() {
    local file=$1 want=$2 status=0
    run --check club --rules "$work/rules.txt" "$work/$file" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == "$want" ]] || fail "--check club $file: status $status, not $want ($(cat "$work/err"))"
}
expect_with_rules double.txt 0 # 60.5 a minute, 32.12 % effective
expect_with_rules one.txt 1    # 23.66 % effective, below 30
expect_with_rules two.txt 1    # 121.0 a minute
run --rules "$work/rules.txt" >"$work/out"
[[ $(cut -f1 "$work/out" | tr '\n' ' ') == "name warning hazard emergency screen anticollision fire-alarm club " ]] ||
    fail "--rules lists: $(cut -f1 "$work/out" | tr '\n' ' ')"
grep -qF "club${T}night flying at our field${T}club handbook 2026${T}flashes_per_minute = 50..70;" \
    "$work/out" || fail "--rules line: $(tail -1 "$work/out")"
printf '[club]\nfor = x\nsource = y\nflashes_per_minute = 70..50\n[hazard]\n' >"$work/bad.txt"
for command in "--rules $work/bad.txt" "--check club --rules $work/bad.txt $work/one.txt"; do
    status=0
    # shellcheck disable=SC2086
    run $command >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 2 && ! -s $work/out ]] || fail "$command: status $status"
    [[ $(cat "$work/err") == "$work/bad.txt:4: flashes_per_minute: 70..50 is an empty range
$work/bad.txt:5: [hazard] is the name of a built-in rule" ]] || fail "$command said: $(cat "$work/err")"
done

# Rules files as editors and shells hand them over: a byte order mark first, standard input
# (-), a pipe; names in any case are one name; the listing escapes every control byte.
printf '\xef\xbb\xbf' | cat - "$work/rules.txt" >"$work/bom.txt"
expect_with_rules_file() {
    local label=$1 want=$2 status=0
    shift 2
    "$@" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == "$want" ]] || fail "$label: status $status, not $want ($(cat "$work/err"))"
}
expect_with_rules_file "a rules file with a BOM" 0 run --check club --rules "$work/bom.txt" "$work/double.txt"
expect_with_rules_file "--rules - from a pipe" 1 \
    sh -c '"$0" --check club --rules - "$1" <"$2"' "$program" "$work/one.txt" "$work/rules.txt"
cat "$work/rules.txt" | run --rules - >"$work/out" || fail "--rules - from a pipe did not list"
[[ $(tail -1 "$work/out" | cut -f1) == club ]] || fail "--rules - listed: $(cut -f1 "$work/out")"
expect_with_rules_file "--rules from process substitution" 0 \
    run --check club --rules <(cat "$work/rules.txt") "$work/double.txt"
expect_with_rules_file "--check CLUB" 0 run --check CLUB --rules "$work/rules.txt" "$work/double.txt"
expect_with_rules_file "--check Hazard" 0 run --check Hazard "$work/double.txt"
printf '[Warning]\n' >"$work/case.txt"
expect_with_rules_file "[Warning] beside warning" 2 run --rules "$work/case.txt"
[[ $(cat "$work/err") == "$work/case.txt:1: [Warning] is the name of a built-in rule" ]] ||
    fail "[Warning] said: $(cat "$work/err")"
printf '[raw]\nfor = a\x9b2Jb\nsource = c\x1bd\n' >"$work/raw.txt"
run --rules "$work/raw.txt" >"$work/out" || fail "--rules with raw control bytes did not list"
LC_ALL=C grep -q $'[\x80-\x9f\x1b]' "$work/out" && fail "--rules printed a control byte raw: $(tail -1 "$work/out" | cat -v)"
grep -qF "raw${T}a\\x9b2Jb${T}c\\x1bd${T}" "$work/out" || fail "--rules escaped as: $(tail -1 "$work/out" | cat -v)"

finish "check without a display"
