#!/usr/bin/env bash
# Builds everything and runs every test twice: once as shipped, once built with
# AddressSanitizer and UBSan. Safe to re-run: only what changed is rebuilt.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
for preset in default sanitize; do
    echo "== tests: $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
