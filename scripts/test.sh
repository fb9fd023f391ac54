#!/usr/bin/env bash
# Builds everything and runs the whole test suite: the normal build, the engine
# tests again under AddressSanitizer and UndefinedBehaviorSanitizer, and every
# fuzz target for a while (FUZZ_SECONDS, default 20).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)

echo "== build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

echo "== engine tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DGAUGIX_SANITIZE=address,undefined \
    -DGAUGIX_BUILD_APP=OFF -DGAUGIX_BUILD_BENCH=OFF >/dev/null
cmake --build build-asan -j"$jobs" --target engine_tests
ctest --test-dir build-asan --output-on-failure -j"$jobs"

echo "== fuzzing"
bash fuzz/run.sh "${FUZZ_SECONDS:-20}"
