#!/usr/bin/env bash
# Builds the simulator and opens its window. On a machine without a display it runs the
# program on a virtual screen for a few seconds and saves a screenshot of what it shows.
#   bash scripts/run.sh --web   builds the web edition and opens it in the desktop's browser
#                               (without a display: renders it headless and saves a screenshot)
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset default >/dev/null

if [[ "${1:-}" == "--web" ]]; then
    cmake --build build --target gx5_wasm
    page=$PWD/build/wasm/web/gx5sim.html
    echo "The web edition, one file: $page"
    echo "To publish it, copy build/wasm/web/site/ to any static web server."
    if [[ -n "${DISPLAY:-}" || -n "${WAYLAND_DISPLAY:-}" ]]; then
        exec xdg-open "$page"
    fi
    screenshot=$PWD/build/gx5sim-web-screenshot.png
    sandbox=()
    [[ $(id -u) -eq 0 ]] && sandbox=(--no-sandbox)
    chromium --headless=new "${sandbox[@]}" --disable-gpu --disable-dev-shm-usage \
        --disable-background-networking --disable-component-update --no-first-run \
        --user-data-dir="$(mktemp -d)" --window-size=1024,700 --virtual-time-budget=3000 \
        --screenshot="$screenshot" "file://$page" 2>/dev/null
    echo "No display: a screenshot of the page in headless Chromium: $screenshot"
    exit 0
fi
cmake --build build --target gx5sim

# A Wayland desktop gets a Wayland window, not one through XWayland, unless a platform is
# chosen already.
if [[ -n "${WAYLAND_DISPLAY:-}" && ( "${XDG_SESSION_TYPE:-}" == wayland || -z "${DISPLAY:-}" ) ]]; then
    exec env QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-wayland}" build/ui/gx5sim
fi
if [[ -n "${DISPLAY:-}" ]]; then
    exec build/ui/gx5sim
fi

echo "No display: running the simulator on a virtual screen for a few seconds."
if [[ -z "${XDG_RUNTIME_DIR:-}" ]]; then
    export XDG_RUNTIME_DIR=$PWD/build/xdg-runtime
    mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
fi
source tools/e2e/xvfb.sh
start_xvfb
build/ui/gx5sim &
APP_PID=$!
window=$(wait_for_window '^GX-5 Simulator$')
sleep 3
screenshot=$PWD/build/gx5sim-screenshot.png
import -window "$window" "$screenshot"
echo "Screenshot of the running window: $screenshot"
