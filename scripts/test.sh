#!/usr/bin/env bash
# Builds everything and runs every test twice: once as shipped, once built with
# AddressSanitizer and UBSan. Safe to re-run: only what changed is rebuilt. The build makes the
# core with em++ first (in build-wasm/, for the web page the program carries), and the tests
# run the core's GoogleTest suites under node (gx5_core_under_node) and the web page in
# headless Chromium (gx5_web_browser).
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
for preset in default sanitize; do
    echo "== tests: $preset build"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset"
    ctest --preset "$preset"
done
