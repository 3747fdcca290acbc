#!/usr/bin/env bash
# Configures a CMake preset quietly; shows CMake's words only when it fails.
set -uo pipefail
if ! out=$(cmake --preset "$1" 2>&1); then
  echo "$out" >&2
  exit 1
fi
