#!/usr/bin/env bash
# Makes a release build and measures the game in a window on an X server of its own, beside xclock: time to
# the first picture, CPU on a still screen, the cost of a frame with each renderer, peak memory, threads.
# Installs Xvfb and xclock first (the benchmark's own needs, not the players'). Extra arguments go to
# bench_startup (--rounds N, --idle S).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh build xvfb x11-apps
scripts/configure.sh release
cmake --build --preset release -j"$(nproc)" --target bukva content bench_startup bench_bare_window
exec build/bench_startup build/bukva "$@"
