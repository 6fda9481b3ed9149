#!/usr/bin/env bash
# Builds everything and runs every test twice: once as shipped, once built with
# AddressSanitizer and UBSan. Safe to re-run: only what changed is rebuilt. The build makes the
# web page with em++ first (in the build's wasm/, since the program carries it), and the tests
# build and run the core's GoogleTest suites under node (gx5_core_under_node) and the web page
# in headless Chromium (gx5_web_browser). A build that fails still lets the other one run; the
# summary names both, and the command fails if either did.
set -uo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh || exit 1
declare -A outcome
for preset in default sanitize; do
    echo "== tests: $preset build"
    if ! cmake --preset "$preset" >/dev/null || ! cmake --build --preset "$preset"; then
        outcome[$preset]="did not build"
    elif ! ctest --preset "$preset"; then
        outcome[$preset]="tests failed"
    else
        outcome[$preset]="passed"
    fi
done
echo "== summary"
status=0
for preset in default sanitize; do
    echo "$preset build: ${outcome[$preset]}"
    [[ ${outcome[$preset]} == passed ]] || status=1
done
exit $status
