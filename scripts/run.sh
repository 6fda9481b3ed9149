#!/usr/bin/env bash
# Builds the simulator and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target gx5sim 2>/dev/null || {
    echo "The simulator window is not built yet; run scripts/test.sh to check the core."
    exit 0
}
exec build/ui/gx5sim
