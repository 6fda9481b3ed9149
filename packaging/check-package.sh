#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it the way a packager would:
# lintian with the default profile must report no error or warning, and the program must be
# position-independent, stack-protected and linked with full RELRO and immediate binding.
# It recommends Qt's Wayland platform. It also checks that the program starts without the libraries it loads only on demand, and
# finds that module where the package puts it.
# Usage: bash packaging/check-package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

(cd "$work" && cpack --config "$build/CPackConfig.cmake" -B "$work" >/dev/null)
deb=$(ls "$work"/*.deb)

lintian --no-tag-display-limit "$deb" >"$work/lintian.txt" 2>/dev/null || true
if grep -E '^[EW]: ' "$work/lintian.txt"; then
    echo "lintian: errors or warnings in $(basename "$deb")" >&2
    exit 1
fi

# A Wayland desktop with no X server needs Qt's Wayland platform: recommended, so installed
# by default, yet the package installs where it is not wanted.
dpkg-deb -f "$deb" Recommends | grep -qw 'qt6-wayland' || {
    echo "the package does not recommend qt6-wayland: $(dpkg-deb -f "$deb" Recommends)" >&2
    exit 1
}
dpkg-deb -x "$deb" "$work/root"
# Fortify and control-flow checks are left out: Debian 12's own binaries fail the latter, and
# the former only counts calls whose buffer sizes are known at compile time.
hardening-check --nofortify --nocfprotection "$work/root/usr/bin/gx5sim"
[[ -z "$(readelf -S "$work/root/usr/bin/gx5sim" | grep -F .debug_info)" ]] || {
    echo "the packaged program is not stripped" >&2
    exit 1
}
# Every library loaded at start-up costs start-up time: the encoders and printing come only
# with the module, when first used.
if readelf -d "$work/root/usr/bin/gx5sim" | grep -E 'NEEDED.*(libgif|libwebp|PrintSupport)'; then
    echo "the program itself links what only the module should" >&2
    exit 1
fi
# A library search path of the program's own would send the loader to other folders before
# the system's for every library at every start.
if readelf -d "$work/root/usr/bin/gx5sim" "$work/root/usr/lib/"*/gx5sim/*.so |
    grep -E 'RPATH|RUNPATH'; then
    echo "the packaged program or its module carries a library search path" >&2
    exit 1
fi
# The installed program finds the module it loads for animations and printing.
examples=$work/root/usr/share/gx5sim/examples
env -u DISPLAY -u WAYLAND_DISPLAY "$work/root/usr/bin/gx5sim" \
    --export-animation "$work/check.gif" "$examples/Default.txt"
[[ $(head -c 6 "$work/check.gif") == GIF89a ]] || {
    echo "the installed program wrote no animation" >&2
    exit 1
}
echo "package checks: 1 passed, 0 failed"
