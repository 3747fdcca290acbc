#!/usr/bin/env bash
# Makes a release build and measures the game's start on SDL's offscreen video driver: time to the first
# frame, peak memory and CPU on a still screen. Extra arguments go to bench_startup (--seconds S).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)"
exec build/bench_startup build/bukva "$@"
