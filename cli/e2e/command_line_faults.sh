#!/usr/bin/env bash
# The window-less commands against mistakes and hostile conditions, with no display: each
# mistake is one line ending "see --help" and status 2; an export never overwrites the set file
# it reads; output names travel as bytes; a report cannot steer the terminal; a full or closed
# standard output, a file size limit and a termination signal each give one line, the right
# status, and leave no file and no hidden name behind.
set -euo pipefail
program=$1
examples=$2
signal_at_folder_sync=$3 # a library preloaded to send a signal at the folder sync
source "$(dirname "$0")/../../tools/e2e/command.sh"
set_file=$examples/Default.txt

# Mistakes: status 2, one line naming it, nothing on standard output, no window.
mistake() {
    local pattern=$1 status=0
    shift
    run "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
    [[ $status == 2 ]] || fail "$*: status $status, not 2"
    [[ ! -s $work/stdout ]] || fail "$*: wrote to standard output"
    [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q -- "$pattern.*see --help" "$work/stderr" ||
        fail "$*: standard error was: $(cat -v "$work/stderr")"
}
mistake 'unknown option --bogus' --bogus
mistake 'unknown option -x' -x "$set_file"
mistake "missing value after '--report'" --report
mistake 'one set file only, not also' "$set_file" "$set_file"
mistake 'one set file only, not also' --export-sheet "$work/a.pdf" "$set_file" "$set_file"
mistake '--export-animation and --export-sheet cannot' \
    --export-animation "$work/a.gif" --export-sheet "$work/a.pdf" "$set_file"
mistake '--report and --export-animation cannot' \
    --report "$set_file" --export-animation "$work/x.gif" "$set_file"
for sequence in 8 -1 ' 3' +3 03 3x '' ALL al; do
    mistake "--sequence takes one digit from 0 to 7" \
        --export-animation "$work/x.gif" --sequence "$sequence" "$set_file"
done
mistake '--sequence goes only with --export-animation' --sequence 3 "$set_file"
mistake '--sequence goes only with --export-animation' \
    --export-overview "$work/o.gif" --sequence 3 "$set_file"
mistake '--export-animation and --export-overview cannot' \
    --export-animation "$work/a.gif" --export-overview "$work/o.gif" "$set_file"
mistake 'give the set file to export' --export-overview "$work/o.gif"
mistake 'unknown rule "loud" (the rules: warning, hazard, emergency, screen, anticollision, fire-alarm)' --check loud "$set_file"
mistake "missing value after '--check'" --check
mistake 'give the set files to check' --check warning
mistake '--report and --check cannot' --report "$set_file" --check warning "$set_file"
mistake 'give the set file to export' --export-sheet "$work/a.pdf"
# An option given twice that takes one value is a mistake, never a value silently dropped.
mistake '--check can be given only once' --check warning --check hazard "$set_file"
mistake '--sequence can be given only once' \
    --export-animation "$work/x.gif" --sequence=all --sequence=3 "$set_file"
mistake '--export-sheet can be given only once' \
    --export-sheet "$work/a.pdf" --export-sheet "$work/b.pdf" "$set_file"
mistake '--compare can be given only once' --compare "$set_file" --compare "$set_file" "$set_file"
mistake '--help takes no value' --help=all
mistake '--null goes only with --files-from' --report "$set_file" --null
mistake '--files-from goes only with --report or --check' --export-sheet "$work/a.pdf" \
    --files-from /dev/null "$set_file"
[[ -z $(ls "$work" | grep -v '^std') ]] || fail "mistakes left files: $(ls "$work")"

# An argument quoted in a mistake is escaped as names are: one line, no control byte, a
# backslash doubled, a byte that is not UTF-8 as \xNN.
hostile=$'b\e]0;owned\a\e[2J\nx\\y\xe9'
shown='b\x1b]0;owned\x07\x1b[2J\nx\\y\xe9'
for arguments in "--export-page $work/o.html $set_file" "--compare $set_file $set_file" \
    "--check" "--export-animation $work/o.gif --sequence" "--"; do
    status=0
    # shellcheck disable=SC2086
    run $arguments "$hostile" >"$work/stdout" 2>"$work/stderr" || status=$?
    [[ $arguments == -- ]] && { run "--$hostile" >"$work/stdout" 2>"$work/stderr" || status=$?; }
    [[ $status == 2 && $(wc -l <"$work/stderr") == 1 ]] ||
        fail "$arguments HOSTILE: status $status, $(cat -v "$work/stderr")"
    LC_ALL=C grep -q $'[\x01-\x1f\x7f\xe9]' "$work/stderr" &&
        fail "$arguments HOSTILE wrote a control or stray byte: $(cat -v "$work/stderr")"
    grep -qF -- "$shown" "$work/stderr" || fail "$arguments HOSTILE said: $(cat -v "$work/stderr")"
done

# An export into the set file it reads, by its name or through a link, is refused.
for out in set.gif link.gif; do
    cp "$set_file" "$work/set.gif"
    ln -sf set.gif "$work/link.gif"
    status=0
    run --export-animation "$work/$out" "$work/set.gif" 2>"$work/stderr" || status=$?
    [[ $status == 1 ]] || fail "export into its own set file ($out): status $status"
    cmp -s "$set_file" "$work/set.gif" || fail "export into its own set file ($out) changed it"
    grep -q 'set file itself' "$work/stderr" || fail "own set file: $(cat -v "$work/stderr")"
done
rm -f "$work/set.gif" "$work/link.gif"
# So is one of the eight of --sequence all (the other seven are made); an OUT that names the
# set file is no fault there, since only the eight numbered names are written.
mkdir "$work/eight"
cp "$set_file" "$work/eight/seq-3.gif"
status=0
run --export-animation "$work/eight/seq.gif" --sequence all "$work/eight/seq-3.gif" \
    2>"$work/stderr" || status=$?
[[ $status == 1 ]] || fail "--sequence all onto its set file: status $status"
cmp -s "$set_file" "$work/eight/seq-3.gif" || fail "--sequence all changed its set file"
[[ $(ls "$work/eight" | wc -l) == 8 ]] || fail "--sequence all made: $(ls "$work/eight")"
grep -q 'seq-3.gif: This is the set file itself' "$work/stderr" ||
    fail "--sequence all onto its set file: $(cat -v "$work/stderr")"
rm "$work/eight/"seq-[0-24-7].gif
status=0
run --export-animation "$work/eight/seq-3.gif" --sequence all "$work/eight/seq-3.gif" \
    2>"$work/stderr" || status=$?
[[ $status == 0 && $(ls "$work/eight" | wc -l) == 9 && -s $work/eight/seq-3-7.gif ]] ||
    fail "--sequence all with OUT its set file: status $status, $(ls "$work/eight")"
cmp -s "$set_file" "$work/eight/seq-3.gif" || fail "--sequence all with OUT its set file changed it"
rm -rf "$work/eight"
# An OUT that is only a suffix: the eight files are numbered alone.
mkdir "$work/bare"
(cd "$work/bare" && run --export-animation .gif --sequence all "$set_file") 2>"$work/stderr" ||
    fail "--sequence all into .gif: $(cat -v "$work/stderr")"
[[ $(ls "$work/bare" | tr '\n' ' ') == '0.gif 1.gif 2.gif 3.gif 4.gif 5.gif 6.gif 7.gif ' ]] ||
    fail "--sequence all into .gif made: $(ls -A "$work/bare")"
rm -rf "$work/bare"

# An output name that is not UTF-8 is written with exactly its bytes.
run --export-animation "$work/out"$'\xff'".gif" "$set_file" 2>"$work/stderr" ||
    fail "export to a Latin-1 name: $(cat -v "$work/stderr")"
[[ -f $work/out$'\xff'.gif ]] || fail "the name's bytes changed: $(ls "$work" | cat -v)"
rm -f "$work/out"$'\xff'".gif"

# A report cannot steer the terminal: an escape in a slot text is written as its code.
printf '\033]0;owned\007\r\nO\r\n' >"$work/escape.txt"
run --report "$work/escape.txt" >"$work/stdout" || true
grep -q $'\033' "$work/stdout" && fail "the report wrote an escape byte"
grep -qF '\x1b]0;owned\x07' "$work/stdout" || fail "the escape's code is missing"

# Standard output full: --check and --compare end with 2, which is neither "fails" nor
# "differs".
for command in "--check warning $set_file" "--compare $set_file $examples/Alternating.txt"; do
    status=0
    # shellcheck disable=SC2086
    run $command >/dev/full 2>"$work/stderr" || status=$?
    [[ $status == 2 ]] || fail "$command into a full output: status $status, not 2"
    grep -q 'standard output' "$work/stderr" || fail "$command into a full output said: $(cat -v "$work/stderr")"
done

# Standard output full or closed: one line, status 1.
for target in full closed; do
    status=0
    if [[ $target == full ]]; then
        run --report "$set_file" >/dev/full 2>"$work/stderr" || status=$?
    else
        run --report "$set_file" >&- 2>"$work/stderr" || status=$?
    fi
    [[ $status == 1 ]] || fail "report into a $target output: status $status"
    [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q 'standard output' "$work/stderr" ||
        fail "report into a $target output said: $(cat -v "$work/stderr")"
done

# A file size limit: one line, status 1, no file and no hidden name.
status=0
(ulimit -f 1 && run --export-sheet "$work/big.pdf" "$set_file") 2>"$work/stderr" || status=$?
[[ $status == 1 ]] || fail "export past the file size limit: status $status"
grep -q 'big.pdf: File too large' "$work/stderr" || fail "size limit said: $(cat -v "$work/stderr")"
[[ -z $(ls -A "$work" | grep -v '^std\|\.txt$') ]] || fail "size limit left: $(ls -A "$work")"

# SIGTERM while the export replaces an earlier file and syncs its folder (the second fsync,
# when the old file has been swapped to a hidden name): the write ends first, then the program
# ends with one line and status 143, the new file complete and no hidden name left.
echo old >"$work/signal.pdf"
status=0
# The sanitizers' runtime asks to come first; the preloaded library needs none of it.
GX5_SIGNAL_AT_FOLDER_SYNC=15 LD_PRELOAD=$signal_at_folder_sync \
    ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0" \
    run --export-sheet "$work/signal.pdf" "$set_file" 2>"$work/stderr" || status=$?
[[ $status == 143 ]] || fail "SIGTERM during the folder sync: status $status, $(cat "$work/stderr")"
[[ $(cat "$work/stderr") == 'gx5sim: ended by signal 15' ]] ||
    fail "SIGTERM said: $(cat "$work/stderr")"
[[ -z $(ls -A "$work" | grep 'gx5sim-') ]] || fail "SIGTERM left $(ls -A "$work")"
[[ $(head -c 5 "$work/signal.pdf") == %PDF- ]] || fail "SIGTERM: the new file is not whole"

# Qt's own options do not reach for a display the window-less commands never need.
for command in "--report $set_file" --help --version "--export-overview $work/qt.gif $set_file"; do
    status=0
    # shellcheck disable=SC2086
    run -platform xcb $command >"$work/stdout" 2>"$work/stderr" || status=$?
    [[ $status == 0 && -s $work/stdout || $command == --export-overview* && $status == 0 ]] ||
        fail "-platform xcb $command: status $status, $(cat -v "$work/stderr")"
done
[[ -s $work/qt.gif ]] || fail "-platform xcb --export-overview wrote nothing"
rm -f "$work/qt.gif"

# A module beside the program that is not the one it was built with (cut short, or a FIFO in
# its place): one line naming it, status 1, no file; never a crash or a wait.
module=$(dirname "$program")/gx5sim-ondemand.so
for damage in truncated fifo; do
    mkdir -p "$work/$damage"
    cp "$program" "$work/$damage/"
    if [[ $damage == truncated ]]; then
        head -c 20000 "$module" >"$work/$damage/gx5sim-ondemand.so"
    else
        mkfifo "$work/$damage/gx5sim-ondemand.so"
    fi
    status=0
    timeout 20 env -u DISPLAY "$work/$damage/$(basename "$program")" \
        --export-animation "$work/$damage.gif" "$set_file" 2>"$work/stderr" || status=$?
    [[ $status == 1 ]] || fail "$damage module: status $status"
    grep -q 'not the one this program was built with' "$work/stderr" ||
        fail "$damage module said: $(cat -v "$work/stderr")"
    [[ ! -e $work/$damage.gif ]] || fail "$damage module: a file was written"
done

# A file that is no Set: the same words as the window and the page give, one line, status 1
# (2 for --check, where 1 is a failed rule), for every command that reads a Set, and nothing
# written; a Set whose text starts as a picture's does is still a Set.
printf 'GIF89a\0\0\0\r\n' >"$work/picture.gif"
sixteen 'GIF89a' '%PDF-1.4' >"$work/odd.txt"
for command in "--report" "--check warning" "--export-sheet $work/no.pdf" \
    "--export-page $work/no.html"; do
    status=0
    # shellcheck disable=SC2086
    run $command "$work/picture.gif" >"$work/stdout" 2>"$work/stderr" || status=$?
    expected=1
    [[ $command != --check* ]] || expected=2
    [[ $status == "$expected" ]] || fail "$command on a picture: status $status"
    [[ ! -e $work/no.pdf && ! -e $work/no.html ]] || fail "$command: an export of a picture was written"
    [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q -- "picture.gif: it is not a set file: it holds a NUL byte, as a picture, a document, an archive or a program does$" "$work/stderr" ||
        fail "$command on a picture said: $(cat -v "$work/stderr")"
    status=0
    # shellcheck disable=SC2086
    run $command "$work/odd.txt" >/dev/null 2>"$work/stderr" || status=$?
    [[ $status == 0 ]] || fail "$command on a Set that starts like a picture: status $status, $(cat -v "$work/stderr")"
    rm -f "$work/no.pdf" "$work/no.html"
done
finish "command line faults"
