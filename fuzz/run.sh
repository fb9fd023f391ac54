#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs them all at once, each for the given
# seconds; each target's last lines are printed in turn, and a crash fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-20}
targets=$(ls fuzz/fuzz_*.cpp 2>/dev/null || true)
[ -n "$targets" ] || { echo "no fuzz targets"; exit 0; }
# Ninja for a new build folder, as scripts/test.sh does.
generator=$([ -f build-fuzz/CMakeCache.txt ] || echo "-GNinja")
cmake -S fuzz -B build-fuzz $generator -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"
declare -A pids
for src in $targets; do
    name=$(basename "$src" .cpp)
    corpus=build-fuzz/corpus-$name
    mkdir -p "$corpus"
    build-fuzz/"$name" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -print_final_stats=0 "$corpus" fuzz/seeds/"$name" >build-fuzz/"$name".log 2>&1 &
    pids[$name]=$!
done
failed=0
for src in $targets; do
    name=$(basename "$src" .cpp)
    echo "-- $name for ${seconds}s"
    if wait "${pids[$name]}"; then
        tail -n 3 build-fuzz/"$name".log
    else
        cat build-fuzz/"$name".log
        failed=1
    fi
done
exit "$failed"
