#!/usr/bin/env bash
# gx5sim --export-animation, --export-overview and --export-sheet with no display at all: the files they write
# (checked with the formats' own tools where Debian has them), and each failure giving one
# line on standard error, exit status 1 and no file.
set -euo pipefail
program=$1
examples=$2
source "$(dirname "$0")/../../tools/e2e/command.sh"

# A GIF of five cycles: 80 frames, small.
run --export-animation "$work/default.gif" "$examples/Default.txt" || fail "GIF export failed"
[[ $(head -c 6 "$work/default.gif") == GIF89a ]] || fail "not a GIF89a"
size=$(stat -c %s "$work/default.gif")
((size < 50000)) || fail "the GIF has $size bytes, not under 50 KB"
# A WebP of sequence 3.
run --export-animation "$work/three.WEBP" --sequence 3 "$examples/Default.txt" ||
    fail "WebP export failed"
[[ $(head -c 4 "$work/three.WEBP") == RIFF && $(dd if="$work/three.WEBP" bs=1 skip=8 count=4 2>/dev/null) == WEBP ]] ||
    fail "not a WebP file"
# Every sequence at once: eight whole files named by their sequence, each its own sequence's
# animation (the same as exported alone), and nothing else.
mkdir "$work/all"
run --export-animation "$work/all/seq.gif" --sequence all "$examples/Default.txt" ||
    fail "--sequence all failed"
[[ $(ls -A "$work/all" | tr '\n' ' ') == "seq-0.gif seq-1.gif seq-2.gif seq-3.gif seq-4.gif seq-5.gif seq-6.gif seq-7.gif " ]] ||
    fail "--sequence all wrote: $(ls -a "$work/all")"
run --export-animation "$work/all-3.gif" --sequence 3 "$examples/Default.txt"
cmp -s "$work/all/seq-3.gif" "$work/all-3.gif" || fail "seq-3.gif is not sequence 3's animation"
cmp -s "$work/all/seq-0.gif" "$work/default.gif" || fail "seq-0.gif is not sequence 0's animation"
# The largest a sequence's GIF gets: every lamp changing on every step.
printf 'O-O-O-O-O-O-O-O-\r\n-O-O-O-O-O-O-O-O\r\n' >"$work/busiest.txt"
run --export-animation "$work/all/busiest.gif" "$work/busiest.txt" || fail "busiest export failed"
for gif in "$work"/all/*.gif; do
    size=$(stat -c %s "$gif")
    ((size < 100 * 1024)) || fail "$(basename "$gif") has $size bytes, not under 100 KB"
done
# The whole Set as the overview shows it, one animation: GIF (under 300 KB, the same bytes
# each time) and WebP; in Czech its words are Czech, so its picture is another.
run --export-overview "$work/overview.gif" "$examples/Alternating.txt" ||
    fail "overview GIF export failed"
[[ $(head -c 6 "$work/overview.gif") == GIF89a ]] || fail "the overview is not a GIF89a"
size=$(stat -c %s "$work/overview.gif")
((size <= 300 * 1024)) || fail "the overview GIF has $size bytes, over 300 KB"
run --export-overview "$work/again.gif" "$examples/Alternating.txt"
cmp -s "$work/overview.gif" "$work/again.gif" || fail "two overview exports differ"
LANG=cs_CZ.UTF-8 LC_ALL=cs_CZ.UTF-8 run --export-overview "$work/czech.gif" \
    "$examples/Alternating.txt" || fail "Czech overview export failed"
! cmp -s "$work/overview.gif" "$work/czech.gif" || fail "the Czech overview is the English one"
run --export-overview "$work/overview.webp" "$examples/Alternating.txt" ||
    fail "overview WebP export failed"
[[ $(dd if="$work/overview.webp" bs=1 skip=8 count=4 2>/dev/null) == WEBP ]] ||
    fail "the overview is not a WebP file"
# The sheet: one page, every slot text findable as text.
printf '%s\r\n' 'O-O-------------' '--O-O-----------' '$F0F0' 'OOOO' 'O--O' '-OO-' 'OO--' '--OO' \
    'O---O---' '-O---O--' '$8001' '$4002' 'OOOOOOOO' '--------OOOOOOOO' 'O-------' '-------O' \
    >"$work/sixteen.txt"
run --export-sheet "$work/sheet.pdf" "$work/sixteen.txt" || fail "PDF export failed"
[[ $(pdfinfo "$work/sheet.pdf" | awk '/^Pages:/ { print $2 }') == 1 ]] || fail "not one page"
text=$(pdftotext -layout "$work/sheet.pdf" -)
while IFS= read -r line; do
    line=${line%$'\r'}
    grep -qF -- "$line" <<<"$text" || fail "the sheet lacks the text $line"
done <"$work/sixteen.txt"

# Failures: a line on standard error, status 1, no file.
expect_failure() {
    local out=$1 pattern=$2 status=0
    shift 2
    run "$@" >"$work/stdout" 2>"$work/stderr" || status=$?
    [[ $status == 1 ]] || fail "$*: status $status, not 1"
    [[ ! -e $out ]] || fail "$*: left $out behind"
    [[ $(wc -l <"$work/stderr") == 1 ]] && grep -q -- "$pattern" "$work/stderr" ||
        fail "$*: standard error was: $(cat -v "$work/stderr")"
}
expect_failure "$work/x.gif" 'missing.txt: No such file or directory' \
    --export-animation "$work/x.gif" "$work/missing.txt"
expect_failure "$work/x.png" 'must end in .gif or .webp' \
    --export-animation "$work/x.png" "$examples/Default.txt"
expect_failure "$work/x.png" 'must end in .gif or .webp' \
    --export-overview "$work/x.png" "$examples/Default.txt"
expect_failure "$work/x.gif" 'missing.txt: No such file or directory' \
    --export-overview "$work/x.gif" "$work/missing.txt"
expect_failure "$work/no/such/folder/x.pdf" 'x.pdf: No such file or directory' \
    --export-sheet "$work/no/such/folder/x.pdf" "$examples/Default.txt"

# The program without the module it loads for animations: the same kind of failure, naming
# the module.
mkdir "$work/alone"
cp "$program" "$work/alone/"
program=$work/alone/$(basename "$program")
expect_failure "$work/x.gif" 'gx5sim-ondemand.so is missing' \
    --export-animation "$work/x.gif" "$examples/Default.txt"

# The web edition with the Set inside: one HTML file, its Set as base64; a name that is not
# .html or .htm is refused with no file.
run --export-page "$work/Default.html" "$examples/Default.txt" || fail "page export failed"
[[ $(head -c 15 "$work/Default.html") == '<!DOCTYPE html>' ]] || fail "not an HTML page"
grep -q "<meta name=\"gx5-set\" content=\"$(base64 -w0 "$examples/Default.txt")\">" \
    "$work/Default.html" || fail "the page does not carry the Set's bytes"
status=0
run --export-page "$work/page.txt" "$examples/Default.txt" 2>"$work/err" || status=$?
[[ $status == 1 && ! -e "$work/page.txt" ]] || fail "a page named .txt: status $status"
grep -q 'must end in .html or .htm' "$work/err" || fail "no reason for the refused name"

# The web site: its folder made, six files and nothing else, the page carrying the Set; its
# worker's cache named for the page, so another Set's site is fetched anew; a site without a
# Set shows the unit's own; a folder that cannot be made is one line and status 1.
run --export-site "$work/site" "$examples/Default.txt" || fail "site export failed"
[[ $(ls -A "$work/site" | tr '\n' ' ') == "icon-192.png icon-512.png icon-maskable.png index.html manifest.webmanifest screenshot-phone.png screenshot-wide.png sw.js " ]] ||
    fail "the site holds: $(ls -A "$work/site")"
grep -q "<meta name=\"gx5-set\" content=\"$(base64 -w0 "$examples/Default.txt")\">" \
    "$work/site/index.html" || fail "the site's page does not carry the Set's bytes"
grep -q "<meta name=\"gx5-set-name\" content=\"$(printf Default.txt | base64 -w0)\">" \
    "$work/site/index.html" || fail "the site's page does not carry the Set's name"
grep -q '"src": "icon-maskable.png"' "$work/site/manifest.webmanifest" || fail "no maskable icon"
run --export-site "$work/other-site" "$examples/Alternating.txt" || fail "second site failed"
cmp -s "$work/site/sw.js" "$work/other-site/sw.js" && fail "two Sets' sites share one cache"
run --export-site "$work/bare-site" || fail "a site without a Set failed"
grep -q '<meta name="gx5-set" content="">' "$work/bare-site/index.html" ||
    fail "a site without a Set carries one"
# Another site's files are not replaced without --force, one line each, status 1, nothing
# written; an earlier export is; the Set's own file is never, even through a link; a folder's
# file that cannot be replaced stops the export before anything is written.
mkdir "$work/home"
printf '<h1>Home</h1>' >"$work/home/index.html"
printf 'self.onfetch = f;' >"$work/home/sw.js"
status=0
run --export-site "$work/home" "$examples/Default.txt" 2>"$work/err" || status=$?
[[ $status == 1 && $(wc -l <"$work/err") == 2 ]] || fail "a foreign site: status $status, $(cat "$work/err")"
grep -q 'home/index.html: no export of this program wrote it' "$work/err" || fail "index.html not named: $(cat "$work/err")"
[[ $(cat "$work/home/index.html") == '<h1>Home</h1>' && $(ls -A "$work/home" | wc -l) == 2 ]] ||
    fail "a refused site export wrote: $(ls -A "$work/home")"
run --export-site "$work/home" "$examples/Default.txt" --force || fail "--force failed"
grep -q 'gx5-set' "$work/home/index.html" || fail "--force did not replace the page"
[[ $(ls -A "$work/home" | tr '\n' ' ') == "icon-192.png icon-512.png icon-maskable.png index.html manifest.webmanifest screenshot-phone.png screenshot-wide.png sw.js " ]] ||
    fail "the forced site holds: $(ls -A "$work/home")"
run --export-site "$work/home" "$examples/Alternating.txt" || fail "an earlier export was not replaced"
mkdir "$work/own"
cp "$examples/Default.txt" "$work/own/Set.txt"
ln -s Set.txt "$work/own/index.html"
status=0
run --export-site "$work/own" "$work/own/Set.txt" --force 2>"$work/err" || status=$?
[[ $status == 1 ]] && grep -q 'set file itself' "$work/err" || fail "the Set's own file: status $status, $(cat "$work/err")"
cmp -s "$examples/Default.txt" "$work/own/Set.txt" || fail "the Set's own file was replaced"
[[ $(ls -A "$work/own" | tr '\n' ' ') == "Set.txt index.html " ]] || fail "the refused export wrote: $(ls -A "$work/own")"
mkdir -p "$work/blocked/sw.js"
status=0
run --export-site "$work/blocked" --force 2>"$work/err" || status=$?
[[ $status == 1 && $(ls -A "$work/blocked") == sw.js ]] || fail "a blocked site: status $status, $(ls -A "$work/blocked")"
touch "$work/a-file"
status=0
run --export-site "$work/a-file" "$examples/Default.txt" 2>"$work/err" || status=$?
[[ $status == 1 && $(wc -l <"$work/err") == 1 ]] || fail "a site into a file: status $status, $(cat "$work/err")"

finish "exports without a display"
