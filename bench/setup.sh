# Sourced by the benchmark scripts: installs what they need, builds the given targets, starts
# one Xvfb for the whole run and a private work folder ($WORK, with its own runtime folder),
# and gives them median.
# Usage: source bench/setup.sh TARGET...
bash scripts/install-deps.sh
cmake --preset default >/dev/null
cmake --build --preset default --target "$@" >/dev/null

source tools/e2e/xvfb.sh
start_xvfb
make_work_folder
export XDG_RUNTIME_DIR=$WORK/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# The median of the numbers on standard input, one per line.
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
