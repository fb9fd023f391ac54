#!/usr/bin/env bash
# Builds Gaugix and starts it. Arguments are handed to gaugix.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target gaugix
exec build/src/app/gaugix "$@"
