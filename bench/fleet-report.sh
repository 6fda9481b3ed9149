#!/usr/bin/env bash
# Speed for fleets: --report and --check over many set files in one process, against one
# process a file. Makes the files in a private folder, prints files a second both ways, the
# ratio, and the peak resident memory of one process reading them all.
# Usage: bash bench/fleet-report.sh [FILES [PROGRAM]]   (default 10000, build/ui/gx5sim)
set -euo pipefail
files=${1:-10000}
program=$(realpath "${2:-build/ui/gx5sim}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 - "$files" <<'PY'
import sys
texts = ["O-O-------------", "--------O-O-----", "$F0F0", "O---O---O---O---"]
for n in range(int(sys.argv[1])):
    with open(f"{n:06d}", "w", newline="") as f:
        for line in range(16):
            f.write(texts[(n + line) % 4] + "\r\n")
PY
export -n DISPLAY WAYLAND_DISPLAY
python3 - "$program" "$files" <<'PY'
import os, resource, subprocess, sys, time
program, count = sys.argv[1], int(sys.argv[2])
names = [f"{n:06d}" for n in range(count)]
def one_process(mode):
    start = time.perf_counter()
    subprocess.run([program, *mode, *names], stdout=subprocess.DEVNULL, check=False)
    return count / (time.perf_counter() - start)
report = one_process(["--report"])
check = one_process(["--check", "warning"])
peak_mb = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024
sample = names[: min(200, count)]
start = time.perf_counter()
for name in sample:
    subprocess.run([program, "--report", name], stdout=subprocess.DEVNULL, check=False)
per_file = len(sample) / (time.perf_counter() - start)
print(f"{count} files: --report {report:.0f} files/s, --check {check:.0f} files/s in one process")
print(f"one process a file: {per_file:.1f} files/s (over {len(sample)} files)")
print(f"ratio one process / one a file: {report / per_file:.0f}")
print(f"peak resident memory of one process: {peak_mb:.1f} MB")
PY
