#!/usr/bin/env bash
# gx5sim --report with no display at all, as over SSH or in CI: the figures of a small Set as
# tab-separated values, exit status 1 for a text that does not parse, 0 for a Set that all
# parses, and for a missing file one line on standard error and nothing on standard output.
set -euo pipefail
program=$1
fixture=$2
source "$(dirname "$0")/../../tools/e2e/command.sh"
check() {
    if [[ "$2" != "$3" ]]; then
        echo "$1:" >&2
        diff <(printf "%s\n" "$3") <(printf "%s\n" "$2") | cat -v >&2 || true
        failed=$((failed + 1))
    fi
}

status=0
run --report "$fixture" >"$work/out" 2>"$work/err" || status=$?
check "status with a text that does not parse" "$status" 1
check "standard error" "$(cat "$work/err")" ""
check "report" "$(head -n 8 "$work/out")" "sequence${T}channel${T}text${T}pulses${T}flashes${T}flashes_per_second${T}lit_percent${T}relation${T}note${T}flashes_per_minute${T}on_time_ms${T}longest_dark_ms${T}effective_intensity_percent
0${T}Flash 1${T}O-O-------------${T}2${T}1${T}1.01${T}12.50${T}alternate${T}${T}60.5${T}124${T}806${T}32.12
0${T}Flash 2${T}--------O-O-----${T}2${T}1${T}1.01${T}12.50${T}alternate${T}${T}60.5${T}124${T}806${T}32.12
1${T}Flash 1${T}\$XYZ${T}0${T}0${T}0.00${T}0.00${T}dark${T}does not parse${T}0.0${T}0${T}992${T}0.00
1${T}Flash 2${T}O${T}0${T}0${T}0.00${T}0.00${T}dark${T}plays dark: the other text does not parse${T}0.0${T}0${T}992${T}0.00
2${T}Flash 1${T}OOOOOOOOOOOOOOOO${T}0${T}0${T}0.00${T}100.00${T}partly together${T}steady${T}0.0${T}0${T}0${T}100.00
2${T}Flash 2${T}O---O---O---O---${T}4${T}4${T}4.03${T}25.00${T}partly together${T}rate outside 1-4 per second${T}241.9${T}62${T}186${T}23.66
3${T}Flash 1${T}Záblesk${T}0${T}0${T}0.00${T}0.00${T}dark${T}never lit${T}0.0${T}0${T}992${T}0.00"
check "lines" "$(wc -l <"$work/out")" 17

printf '%s\r\n' 'O-------O-------' '----O-------O---' >"$work/good.txt"
status=0
run "--report=$work/good.txt" >"$work/out" 2>"$work/err" || status=$?
check "status when every text parses" "$status" 0
check "second line" "$(sed -n 2p "$work/out")" "0${T}Flash 1${T}O-------O-------${T}2${T}2${T}2.02${T}12.50${T}alternate${T}${T}121.0${T}62${T}434${T}23.66"

# The same bytes in every locale: a decimal point and English keywords for scripts.
LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 run --report "$fixture" >"$work/czech" 2>/dev/null || true
run --report "$fixture" >"$work/plain" 2>/dev/null || true
cmp -s "$work/czech" "$work/plain" || check "report in Czech" "$(cat "$work/czech")" "$(cat "$work/plain")"

status=0
run --report "$work/missing.txt" >"$work/out" 2>"$work/err" || status=$?
check "status for a missing file" "$status" 1
check "nothing on standard output" "$(cat "$work/out")" ""
check "one line naming the file" "$(cat "$work/err")" "gx5sim: $work/missing.txt: No such file or directory"

finish "report without a display"
