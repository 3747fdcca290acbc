#!/usr/bin/env bash
# Configures a CMake preset quietly, with Ninja when it is there; shows CMake's words only when it fails.
# Usage: scripts/configure.sh PRESET [--quick]
# With --quick, a build folder configured since the presets last changed is left alone: its build runs
# CMake again by itself when a CMakeLists.txt changes.
set -uo pipefail
cd "$(dirname "$0")/.."
preset=$1
quick=${2:-}
case $preset in  # the binaryDir of each preset in CMakePresets.json
  release) dir=build ;;
  *) dir=build-$preset ;;
esac
if [ "$quick" = --quick ] && [ "$dir/CMakeCache.txt" -nt CMakePresets.json ] &&
   [ "$dir/CMakeCache.txt" -nt scripts/configure.sh ]; then
  exit 0
fi
generator=()
# A folder made with another generator keeps it.
if command -v ninja >/dev/null && [ ! -f "$dir/CMakeCache.txt" ]; then generator=(-G Ninja); fi
if ! out=$(cmake --preset "$preset" "${generator[@]}" 2>&1); then
  echo "$out" >&2
  exit 1
fi
