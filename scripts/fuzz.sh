#!/usr/bin/env bash
# Builds the libFuzzer targets with clang, AddressSanitizer and UBSan, and runs both side by
# side. Usage: bash scripts/fuzz.sh [SECONDS_EACH]   (default 600)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-600}

bash scripts/install-deps.sh clang libclang-rt-14-dev
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DGX5_FUZZ=ON \
    -DBUILD_TESTING=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target gx5_fuzz_set_file gx5_fuzz_text_to_pattern

pids=()
for target in set_file text_to_pattern; do
    corpus=build-fuzz/corpus-$target
    mkdir -p "$corpus" build-fuzz/findings-$target
    # Findings go to their own folder; the committed seeds are read, never written.
    build-fuzz/fuzz/gx5_fuzz_$target "$corpus" "fuzz/corpus/$target" \
        -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix=build-fuzz/findings-$target/ >"build-fuzz/$target.log" 2>&1 &
    pids+=($!)
done
status=0
for pid in "${pids[@]}"; do
    wait "$pid" || status=1
done
for target in set_file text_to_pattern; do
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "build-fuzz/$target.log" |
        grep -o '[0-9]*$' || echo "?")
    echo "$target: $runs executions in ${seconds} s; log build-fuzz/$target.log"
done
[[ $status -eq 0 ]] || echo "A fuzzer found a failure: see the logs and build-fuzz/findings-*/" >&2
exit $status
