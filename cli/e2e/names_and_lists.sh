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
: >empty.list
head -3 many.list | xargs -n 2 "$program" --report --files-from empty.list >out 2>err || true
[[ $(awk -F'\t' '{print NF}' out | sort -u) == 14 ]] || fail "batches have other columns: $(awk -F'\t' '{print NF}' out | sort -u)"

# A list of NUL-ended names read without --null holds a NUL in a name: refused in one line
# that names the list's line, status 2, and nothing is judged under a name never read.
cp "$examples/Default.txt" a-good.txt # passes warning
sixteen 'OOOOOOOOOOOOOOOO' >b-bad.txt  # steady: fails it
for mode in "--check warning" --report; do
    status=0
    # shellcheck disable=SC2086
    printf '%s\0' ./a-good.txt ./b-bad.txt | run $mode --files-from - >out 2>err || status=$?
    [[ $status == 2 ]] || fail "$mode of a NUL list without --null: status $status, not 2"
    [[ $(wc -l <err) == 1 ]] && grep -q '^gx5sim: -:1: .*--null' err ||
        fail "$mode of a NUL list without --null said: $(cat -v err)"
    grep -q 'good\|bad' out && fail "$mode judged a name never read: $(head -3 out | cat -v)"
done
status=0
printf 'Plzeň-unit1.txt\nreal.txt\0-no-such-file\n' | run --report --files-from - >out 2>err || status=$?
[[ $status == 2 ]] && grep -q '^gx5sim: -:2: ' err || fail "a NUL inside line 2: status $status, $(cat -v err)"
grep -q '^real' out && fail "a name cut at its NUL was reported: $(grep '^real' out | head -1 | cat -v)"

# Lists written on Windows: CR LF ends a line.
status=0
printf 'Plzeň-unit1.txt\r\n\xe9.txt\r\n' | run --report --files-from - >out 2>err || status=$?
[[ $status == 0 && $(names out) == $'Plzeň-unit1.txt\n\xe9.txt' ]] ||
    fail "a CR LF list: status $status, $(names out | cat -v) $(cat -v err)"

# An empty list is a report of nothing: the header, status 0, as --check does.
for mode in --report "--check warning"; do
    status=0
    # shellcheck disable=SC2086
    run $mode --files-from - </dev/null >out 2>err || status=$?
    [[ $status == 0 && $(wc -l <out) == 1 && $(head -c 4 out) == file && ! -s err ]] ||
        fail "$mode of an empty list: status $status, $(cat out err)"
done

# A device is no list: refused in one line as a set file would be, never read for ever.
for mode in --report "--check warning"; do
    status=0
    # shellcheck disable=SC2086
    run $mode --files-from /dev/zero >out 2>err || status=$?
    [[ $status != 0 && $(cat err) == 'gx5sim: /dev/zero: Not a regular file or pipe' ]] ||
        fail "$mode --files-from /dev/zero: status $status, $(cat -v err)"
done
# The last name needs no line end after it.
printf 'Plzeň-unit1.txt\nPlzeň-unit1.txt' >unended.list
run --report --files-from unended.list >out 2>err || fail "a list with no last line end: $(cat err)"
[[ $(wc -l <out) == 33 ]] || fail "a list with no last line end: $(wc -l <out) lines, not 1 + 2 x 16"
# A socket passes as a stream but cannot be opened: said once, with the system's reason.
python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).bind(sys.argv[1])' list.socket
status=0
timeout 20 "$program" --report --files-from list.socket >out 2>err || status=$?
[[ $status == 1 && $(wc -l <err) == 1 ]] && grep -q 'list.socket' err ||
    fail "a socket as a list: status $status, $(cat -v err)"
# A list from process substitution is a pipe, and is read.
run --report --files-from <(echo 'Plzeň-unit1.txt') >out 2>err || fail "a list from a pipe: $(cat err)"

# The list streams: each name is reported as it is read, so an endless list gives output at
# once, and memory does not grow with the list (not measured under the sanitizers, whose
# allocator keeps freed memory back and whose shadow memory a limit would refuse).
sanitized=0
[[ $(ldd "$program") == *libasan* ]] && sanitized=1 # no pipe: grep -q closing it early fails the pipe
if ((sanitized == 0)); then
    status=0
    # (timeout only ends a run that would otherwise never end; nothing here is timed)
    (ulimit -v 2000000 && yes 'Plzeň-unit1.txt' |
        timeout 120 env -u DISPLAY "$program" --report --files-from - 2>/dev/null |
        head -n 64 >out) || status=$?
    [[ $(wc -l <out) == 64 ]] || fail "an endless list gave $(wc -l <out) lines, status $status"
    # 1,000,000 names of a missing file: each is said at once, none is held.
    head -n 1000 <(yes no-such.txt) >small.list
    head -n 1000000 <(yes no-such.txt) >large.list
    # Peak resident memory in KB, as GNU time measures it.
    small=$(env -u DISPLAY /usr/bin/time -o small.peak -f %M "$program" --report --files-from small.list >/dev/null 2>&1; tail -1 small.peak)
    large=$(env -u DISPLAY /usr/bin/time -o large.peak -f %M "$program" --report --files-from large.list >/dev/null 2>&1; tail -1 large.peak)
    ((large < small + 8192)) || fail "1,000,000 names took $large KB at most, 1,000 names $small KB"
fi

finish "names and lists"
