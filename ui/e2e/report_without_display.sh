#!/usr/bin/env bash
# gx5sim --report with no display at all, as over SSH or in CI: the figures of a small Set as
# tab-separated values, exit status 1 for a text that does not parse, 0 for a Set that all
# parses, and for a missing file one line on standard error and nothing on standard output.
set -euo pipefail
program=$1
fixture=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
run() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_RUNTIME_DIR "$program" "$@"; }
failed=0
check() {
    if [[ "$2" != "$3" ]]; then
        echo "$1:" >&2
        diff <(printf '%s\n' "$3") <(printf '%s\n' "$2") >&2 || true
        failed=$((failed + 1))
    fi
}

status=0
run --report "$fixture" >"$work/out" 2>"$work/err" || status=$?
check "status with a text that does not parse" "$status" 1
check "standard error" "$(cat "$work/err")" ""
T=$'\t'
check "report" "$(head -n 8 "$work/out")" "sequence${T}channel${T}text${T}pulses${T}flashes${T}flashes_per_second${T}lit_percent${T}relation${T}note
0${T}Flash 1${T}O-O-------------${T}2${T}1${T}1.01${T}12.50${T}alternate${T}
0${T}Flash 2${T}--------O-O-----${T}2${T}1${T}1.01${T}12.50${T}alternate${T}
1${T}Flash 1${T}\$XYZ${T}0${T}0${T}0.00${T}0.00${T}dark${T}does not parse
1${T}Flash 2${T}O${T}0${T}0${T}0.00${T}0.00${T}dark${T}plays dark: the other text does not parse
2${T}Flash 1${T}OOOOOOOOOOOOOOOO${T}0${T}0${T}0.00${T}100.00${T}partly together${T}steady
2${T}Flash 2${T}O---O---O---O---${T}4${T}4${T}4.03${T}25.00${T}partly together${T}rate outside 1-4 per second
3${T}Flash 1${T}Záblesk${T}0${T}0${T}0.00${T}0.00${T}dark${T}never lit"
check "lines" "$(wc -l <"$work/out")" 17

printf '%s\r\n' 'O-------O-------' '----O-------O---' >"$work/good.txt"
status=0
run "--report=$work/good.txt" >"$work/out" 2>"$work/err" || status=$?
check "status when every text parses" "$status" 0
check "second line" "$(sed -n 2p "$work/out")" "0${T}Flash 1${T}O-------O-------${T}2${T}2${T}2.02${T}12.50${T}alternate${T}"

status=0
run --report "$work/missing.txt" >"$work/out" 2>"$work/err" || status=$?
check "status for a missing file" "$status" 1
check "nothing on standard output" "$(cat "$work/out")" ""
check "one line naming the file" "$(cat "$work/err")" "gx5sim: $work/missing.txt: No such file or directory"

if ((failed > 0)); then
    echo "report without a display: $failed failed" >&2
    exit 1
fi
echo "report without a display: passed"
