#!/usr/bin/env bash
# File names on the command line as scripts use them, with no display: every name is the file
# system's bytes wherever it stands and comes back in the `file` column exactly so (controls
# written as their codes, in output and in error lines alike); a repeated --report adds its
# files; --files-from reads names from a list or standard input, one a line or NUL-separated,
# always with the `file` column, so that batches of any size line up.
set -euo pipefail
program=$1
examples=$2
source "$(dirname "$0")/../../tools/e2e/command.sh"
cd "$work"
cp "$examples/Default.txt" 'Plzeň-unit1.txt'
cp "$examples/Alternating.txt" $'\xe9.txt'
cp "$examples/Hexadecimal.txt" $'\xe8.txt'

# The column of names a report printed, one name a line.
names() { cut -f1 "$1" | tail -n +2 | uniq; }

# A UTF-8 name comes back as its own bytes, not decoded as another code page.
run --report a 'Plzeň-unit1.txt' >out 2>err || true
[[ $(names out) == 'Plzeň-unit1.txt' ]] || fail "UTF-8 name printed as: $(names out)"
run --check warning 'Plzeň-unit1.txt' >out || true
[[ $(names out) == 'Plzeň-unit1.txt' ]] || fail "--check printed the name as: $(names out)"

# Names that are not UTF-8, before and after the option: each file read once, by its bytes.
status=0
run $'\xe9.txt' --compare $'\xe8.txt' >out 2>err || status=$?
[[ $status == 1 && $(wc -l <out) -gt 1 ]] || fail "compare of two Latin-1 names: status $status, $(cat -v out err)"
run $'\xe8.txt' --report $'\xe9.txt' >out 2>err || true
[[ $(names out) == $'\xe8.txt\n\xe9.txt' ]] || fail "report of two Latin-1 names: $(names out | cat -v)"
run --report $'\xe9.txt' --report 'Plzeň-unit1.txt' >out 2>err || true
[[ $(names out) == $'\xe9.txt\nPlzeň-unit1.txt' ]] || fail "--report twice: $(names out | cat -v)"

# A name that would steer the terminal or split its line is one line with its codes.
hostile=$'title\e]0;owned\a\e[2J\nline.txt'
run --report "$hostile" >out 2>err || true
[[ $(wc -l <err) == 1 ]] || fail "hostile name gave $(wc -l <err) error lines: $(cat -v err)"
grep -q $'\e\|\a' err && fail "an error line holds control bytes: $(cat -v err)"
grep -qF 'title\x1b]0;owned\x07\x1b[2J\nline.txt: No such file' err || fail "hostile name said as: $(cat -v err)"

# --files-from: a list, or standard input; line ends or NULs; the file column always.
printf '%s\n' 'Plzeň-unit1.txt' >one.list
status=0
run --report --files-from one.list >out 2>err || status=$?
[[ $status == 0 && $(head -1 out | cut -f1) == file && $(names out) == 'Plzeň-unit1.txt' ]] ||
    fail "a list of one: status $status, $(head -2 out)"
printf '%s\0' $'\xe9.txt' 'Plzeň-unit1.txt' | run --check hazard --files-from - --null >out 2>err || true
[[ $(names out) == $'\xe9.txt\nPlzeň-unit1.txt' ]] || fail "NUL list from standard input: $(names out | cat -v)"
status=0
run --report --files-from missing.list >out 2>err || status=$?
[[ $status == 1 && $(wc -l <err) == 1 ]] && grep -q 'missing.list' err || fail "a missing list: status $status, $(cat err)"
status=0
run --check warning --files-from missing.list >out 2>err || status=$?
[[ $status == 2 ]] || fail "--check with a missing list: status $status, not 2"

# 100,000 names in one run, past what one command line holds; xargs batches line up.
for ((i = 0; i < 100000; i++)); do echo "Plzeň-unit1.txt"; done >many.list
status=0
run --report --files-from many.list >out 2>err || status=$?
[[ $status == 0 && $(wc -l <out) == 1600001 ]] || fail "100,000 names: status $status, $(wc -l <out) lines"
[[ $(cut -f1 out | sort -u | wc -l) == 2 ]] || fail "100,000 names: other names in the file column"
head -3 many.list | xargs -n 2 "$program" --report --files-from /dev/null >out 2>err || true
[[ $(awk -F'\t' '{print NF}' out | sort -u) == 14 ]] || fail "batches have other columns: $(awk -F'\t' '{print NF}' out | sort -u)"

finish "names and lists"
