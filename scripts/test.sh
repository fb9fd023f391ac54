#!/usr/bin/env bash
# Builds everything and runs the whole test suite: the normal build, the engine
# and port tests again under AddressSanitizer and UndefinedBehaviorSanitizer and under
# ThreadSanitizer, and every fuzz target for a while (FUZZ_SECONDS, default 20, all
# targets at once).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
jobs=$(nproc)
logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# Each stage's header also tells how long the stage before it took.
stage_start=$SECONDS
stage() {
    [ "$stage_start" -ne "$SECONDS" ] && echo "   (took $(( (SECONDS - stage_start) / 60 )) min $(( (SECONDS - stage_start) % 60 )) s)"
    stage_start=$SECONDS
    echo "== $1"
}

# Every build compiles its targets in batches (GAUGIX_UNITY): on two cores that halves
# the build, which is most of this script's time. A new build folder gets Ninja, which
# keeps every core busy where make's per-folder steps leave one idle; a folder made
# before keeps its generator.
generator() { [ -f "$1/CMakeCache.txt" ] || echo "-GNinja"; }
stage "build and test"
cmake -S . -B build $(generator build) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGAUGIX_UNITY=ON >/dev/null
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs" | tee "$logs/ctest"

stage "installation, desktop files and Debian package"
bash scripts/check-install.sh build

stage "the whole program under Xvfb: drag, arrow key, save, undo"
bash scripts/xvfb-edit-check.sh build

# The sanitizer builds keep line tables only (-g1): enough for every report's stack,
# and quicker to build than full debug information.
stage "engine and port tests with AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S . -B build-asan $(generator build-asan) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DGAUGIX_SANITIZE=address,undefined -DGAUGIX_BUILD_BENCH=OFF -DGAUGIX_UNITY=ON >/dev/null
# The corpus program of the last stage is built here too, in the same run of the build.
cmake --build build-asan -j"$jobs" --target engine_tests port_tests gaugix-devsim \
    ui_malformed_files_tests
# Quiet when green, the whole output when not.
run_quietly() {
    if ! "$1" >"$2" 2>&1; then
        cat "$2"
        exit 1
    fi
    tail -n 1 "$2"
}
run_quietly build-asan/tests/engine/engine_tests "$logs/engine"
run_quietly build-asan/tests/ports/port_tests "$logs/ports"

stage "engine and port tests with ThreadSanitizer"
# The programs read tests/tsan/suppressions.txt by themselves (tests/tsan/defaults.cpp).
cmake -S . -B build-tsan $(generator build-tsan) -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 \
    -DGAUGIX_SANITIZE=thread -DGAUGIX_BUILD_BENCH=OFF -DGAUGIX_UNITY=ON >/dev/null
cmake --build build-tsan -j"$jobs" --target engine_tests port_tests gaugix-devsim
run_quietly build-tsan/tests/engine/engine_tests "$logs/tsan-engine"
run_quietly build-tsan/tests/ports/port_tests "$logs/tsan-ports"

stage "fuzzing"
bash fuzz/run.sh "${FUZZ_SECONDS:-20}"

stage "the project-reader fuzzer's corpus opened as real projects, under the sanitizers"
# A small program of the malformed-file tests alone, built with the sanitizer stage;
# one process per core, each opening its share of the corpus.
corpus_pids=()
for ((shard = 0; shard < jobs; shard++)); do
    GAUGIX_PROJECT_CORPUS=build-fuzz/corpus-fuzz_project_reader ASAN_OPTIONS=detect_leaks=0 \
        GAUGIX_CORPUS_SHARD="$shard/$jobs" build-asan/tests/ui/ui_malformed_files_tests \
        --gtest_filter='MalformedFilesTest.*' >"$logs/corpus-$shard" 2>&1 &
    corpus_pids+=($!)
done
for ((shard = 0; shard < jobs; shard++)); do
    if ! wait "${corpus_pids[$shard]}"; then
        kill "${corpus_pids[@]}" 2>/dev/null || true
        cat "$logs/corpus-$shard"
        exit 1
    fi
    tail -n 1 "$logs/corpus-$shard"
done

stage "done"
# Everything above stops at the first failure, so reaching here means all passed.
passed=$(( $(sed -n 's/.* tests failed out of \([0-9]*\).*/\1/p' "$logs/ctest") \
    + $(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\./\1/p' "$logs/engine") \
    + $(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\./\1/p' "$logs/ports") ))
echo "tests: $passed passed, 0 failed"
