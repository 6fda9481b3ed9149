#!/usr/bin/env bash
# Builds the Debian package from a build tree and checks it the way a packager would:
# lintian with the default profile must report no error or warning, and the program must be
# position-independent, stack-protected and linked with full RELRO and immediate binding.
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

dpkg-deb -x "$deb" "$work/root"
# Fortify and control-flow checks are left out: Debian 12's own binaries fail the latter, and
# the former only counts calls whose buffer sizes are known at compile time.
hardening-check --nofortify --nocfprotection "$work/root/usr/bin/gx5sim"
[[ -z "$(readelf -S "$work/root/usr/bin/gx5sim" | grep -F .debug_info)" ]] || {
    echo "the packaged program is not stripped" >&2
    exit 1
}
echo "package checks: 1 passed, 0 failed"
