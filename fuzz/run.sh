#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for the given seconds.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=$(ls fuzz/fuzz_*.cpp 2>/dev/null || true)
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
cmake -S fuzz -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build build-fuzz -j"$(nproc)"
for src in $targets; do
    name=$(basename "$src" .cpp)
    corpus=build-fuzz/corpus-$name
    mkdir -p "$corpus"
    echo "-- $name for ${seconds}s"
    build-fuzz/"$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=0 "$corpus" fuzz/seeds/"$name" 2>&1 | tail -n 3
done
