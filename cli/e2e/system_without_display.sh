#!/usr/bin/env bash
# gx5sim --report/--check/--export-animation --system with no display: a table of systems and
# their verdicts with the exit statuses, each mistake of a system file one line naming the file
# and the line, a Set named beside the system, names that cannot steer the terminal.
set -euo pipefail
program=$1
examples=$2
source "$(dirname "$0")/../../tools/e2e/command.sh"

one='O---------------'
unit() { # name flash1 offset sector
    printf '[%s]\nflash1 = %s\nflash2 = ----------------\noffset = %s\nsector = %s\n\n' "$@"
}

# The example: two wingtips from a Set beside the system file, a tail of its own half a cycle on.
run --report --system "$examples/Aircraft.gx5system" >"$work/out" || fail "--report --system failed"
cat >"$work/want" <<WANT
sector${T}units${T}steps${T}flashes${T}flashes_per_minute${T}longest_dark_ms
0..110${T}Right wingtip${T}O-O-------------${T}1${T}60.5${T}806
110..180${T}Right wingtip, Tail${T}O-O-----O-------${T}2${T}121.0${T}434
180..250${T}Left wingtip, Tail${T}O-O-----O-------${T}2${T}121.0${T}434
250..360${T}Left wingtip${T}O-O-------------${T}1${T}60.5${T}806
WANT
diff "$work/want" "$work/out" >&2 || fail "--report --system lines"
# The same in another locale and from another folder: the Set is found beside the system.
(cd / && LC_ALL=cs_CZ.UTF-8 run --report --system "$examples/Aircraft.gx5system") >"$work/out" ||
    fail "--report --system from / failed"
diff "$work/want" "$work/out" >&2 || fail "--report --system from / in Czech"

# A table of systems: the rule, the status --check gives, and a line that must be there.
{ unit Left "$one" 0 180..360; unit Right "$one" 0 0..180; unit Tail "$one" 8 90..270; } >"$work/aircraft.gx5system"
{ unit Left "$one" 0 180..360; unit Right "$one" 0 0..90; } >"$work/gap.gx5system"
{ unit A "$one" 0 0..360; unit B "$one" 5 0..360; unit C "$one" 10 0..360; } >"$work/crowd.gx5system"
{ unit Hall "$one" 0 0..360; unit Stairs "$one" 8 0..360; } >"$work/apart.gx5system"
{ unit Hall "$one" 0 0..360; unit Stairs "$one" free 0..360; } >"$work/free.gx5system"
{ unit Hall "$one" 0 0..360; unit Stairs "$one" 0 0..360; } >"$work/together.gx5system"
expect() {
    local rule=$1 system=$2 want=$3 line=$4 status=0
    run --check "$rule" --system "$work/$system" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == "$want" ]] || fail "--check $rule --system $system: status $status, not $want"
    grep -qF -- "$line" "$work/out" || fail "--check $rule --system $system: no line $line"
}
expect anticollision aircraft.gx5system 0 "90..180${T}Right, Tail${T}pass${T}121.0 a minute seen, within overlap_flashes_per_minute 40..180"
expect anticollision gap.gx5system 1 "all${T}${T}fail${T}dark from 90..180, all_round required"
expect anticollision crowd.gx5system 1 "0..360${T}A, B, C${T}fail${T}181.5 a minute seen, above overlap_flashes_per_minute 40..180"
expect fire-alarm apart.gx5system 1 "not flashing together: Stairs not on the steps of Hall"
expect fire-alarm free.gx5system 1 "(worst of every offset: Stairs at offset 1)"
expect fire-alarm together.gx5system 0 "0..360${T}Hall, Stairs${T}pass${T}"
# Each unit alone passes screen (2 pulses in a second); all three seen at once do not.
expect screen crowd.gx5system 1 "0..360${T}A, B, C${T}fail${T}4 pulses in a second seen, above pulses_per_second ..3"
run --check anticollision --system "$work/aircraft.gx5system" >"$work/out"
[[ $(head -n 1 "$work/out") == "sector${T}units${T}result${T}reason" ]] || fail "--check --system header"

# Each mistake one line, the file and its line; status 2 for a check, nothing judged.
mistake() {
    local text=$1 said=$2 status=0
    printf '%b' "$text" >"$work/bad.gx5system"
    run --check anticollision --system "$work/bad.gx5system" >"$work/out" 2>"$work/err" || status=$?
    [[ $status == 2 ]] || fail "$said: status $status"
    [[ $(cat "$work/err") == "$work/bad.gx5system:$said" ]] || fail "said: $(cat "$work/err")"
    [[ ! -s "$work/out" ]] || fail "$said: something judged"
}
mistake '[A]\nflash1 = O\ncolour = red\n' '3: unknown key colour'
mistake '[A]\n\nset = Gone.txt\nsequence = 1\n' '3: set Gone.txt cannot be read: No such file or directory'
mistake '[A]\nset = Gone.txt\nsequence = 8\n' '3: sequence 8 is not 0 to 7'
mistake '[A]\nflash1 = O\nsector = 90..450\n' '3: sector 90..450 is not A..B in whole degrees from 0 to 360'
mistake '[A]\nflash1 = O\nsector = 90\n' '3: sector 90 is not A..B in whole degrees from 0 to 360'
status=0
run --check anticollision --system "$work/none.gx5system" 2>"$work/err" >/dev/null || status=$?
[[ $status == 2 ]] || fail "a missing system: status $status"

# A name that would steer the terminal is written as its codes.
unit $'Mast\e[2J' "$one" 0 0..360 >"$work/raw.gx5system"
run --report --system "$work/raw.gx5system" >"$work/out"
LC_ALL=C grep -q $'\x1b' "$work/out" && fail "a raw escape in the report"
grep -qF 'Mast\x1b[2J' "$work/out" || fail "the name escaped as: $(cat -v "$work/out")"

# The animation seen from a direction; mistakes of the options.
run --export-animation "$work/seen.gif" --system "$examples/Aircraft.gx5system" --direction 135 ||
    fail "--export-animation --system failed"
[[ $(head -c 6 "$work/seen.gif") == GIF89a ]] || fail "no GIF written"
for direction in 0 359.5; do # straight ahead and just left of it are directions too
    run --export-animation "$work/at-$direction.gif" --system "$examples/Aircraft.gx5system" \
        --direction "$direction" || fail "--direction $direction refused"
done
status=0
run --export-animation "$work/x.gif" --system "$examples/Aircraft.gx5system" --direction 400 2>"$work/err" || status=$?
[[ $status == 2 ]] || fail "--direction 400: status $status"
status=0
run --report --system "$examples/Aircraft.gx5system" "$examples/Default.txt" 2>"$work/err" || status=$?
[[ $status == 2 ]] || fail "--system with a set file: status $status"
status=0
run --compare "$examples/Default.txt" "$examples/Default.txt" --system "$examples/Aircraft.gx5system" 2>"$work/err" || status=$?
[[ $status == 2 ]] || fail "--system with --compare: status $status"

# A site with the system inside: each unit's Set replaced by the texts it plays.
run --export-site "$work/site" "$examples/Aircraft.gx5system" || fail "--export-site with a system failed"
carried=$(sed -n 's/.*<meta name="gx5-system" content="\([^"]*\)">.*/\1/p' "$work/site/index.html" | base64 -d)
grep -q '^set = ' <<<"$carried" && fail "the site's system still names a Set: $carried"
[[ $(grep -c '^flash2 = --O-------------$' <<<"$carried") == 2 ]] || fail "the wingtips' texts: $carried"
grep -q '^offset = 8$' <<<"$carried" || fail "the tail's offset: $carried"
grep -q '<meta name="gx5-set" content="">' "$work/site/index.html" || fail "a Set put in beside the system"

finish "systems without a display"
