#!/usr/bin/env bash
# The program as a user gets it from the package: unpacked into a folder the user may not
# write (as /usr/bin is), run as a normal user (nobody, when the test runs as root) with a
# home of its own, it saves its first Set with Ctrl+S and Return into the documents folder.
# Usage: installed_as_user.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../../tools/e2e/xvfb.sh"

make_work_folder
work=$WORK
(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work/package" >/dev/null 2>&1)
dpkg-deb -x "$work"/package/*.deb "$work/root"
chmod -R a+rX,a-w "$work/root"

home=$work/home
mkdir -p "$home" "$work/runtime"
chmod 700 "$work/runtime"
as_user=()
if [[ $(id -u) -eq 0 ]]; then
    chown nobody:nogroup "$home" "$work/runtime"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi

start_xvfb
# The user must be able to reach the server at all. Where this machine keeps that user out
# (a sandbox, say), that is no fault of the program: show what stands in the way and skip.
as_user+=(env -i PATH=/usr/bin:/bin DISPLAY="$DISPLAY" HOME="$home" XDG_RUNTIME_DIR="$work/runtime")
if ! wait_until "${as_user[@]}" xdotool getdisplaygeometry >/dev/null 2>"$work/probe.log"; then
    echo "skipped: the user $("${as_user[@]}" id -un) cannot connect to the X server $DISPLAY:" >&2
    cat "$work/probe.log" >&2
    ls -la /tmp/.X11-unix >&2 || true
    exit 77
fi
start_program "$work/program.log" "${as_user[@]}" "$work/root/usr/bin/gx5sim"
window=$WINDOW
xdotool windowfocus --sync "$window"
dialog=$(press_for_window ctrl+s '^Save Set into File$')
xdotool windowfocus --sync "$dialog"
sleep 0.2
press_return_until_closed "$dialog" '^Save Set into File$'

saved=$home/Documents/Set1.txt
wait_until test -s "$saved" || true
sleep 0.2
if xdotool search --onlyvisible --name '^Error$' >/dev/null 2>&1; then
    echo "the first save showed an error" >&2
    exit 1
fi
if [[ ! -s "$saved" ]]; then
    echo "no Set1.txt in the documents folder; the home holds:" >&2
    find "$home" >&2
    cat "$work/program.log" >&2
    exit 1
fi
[[ $(stat -c %s "$saved") -eq 288 ]] || { echo "Set1.txt is not the default Set" >&2; exit 1; }
echo "first save as a normal user: 1 passed, 0 failed"
