#!/usr/bin/env bash
# Runs a test program on its own Xvfb, for tests that need a real X server.
# Usage: under_xvfb.sh PROGRAM [ARGS...]
set -euo pipefail
here=$(dirname "$0")
source "$here/xvfb.sh"
start_xvfb
make_work_folder
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM
"$@"
