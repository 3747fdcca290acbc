#!/usr/bin/env bash
# Fuzzes one of the readers of the game's files with libFuzzer: json (the content lists), wav (the sound path)
# or picture (the picture path). Builds the fuzz preset (clang) and a seed corpus from the generated content
# in build/content, then runs build-fuzz/fuzz_TARGET; the arguments after the target go to libFuzzer.
# Usage: tools/fuzz.sh json|wav|picture [-runs=1000000] [-jobs=4] ...
# Inputs it finds new paths with are kept in build-fuzz/corpus/TARGET; faults (crash-* files) and the logs of
# -jobs runs go to build-fuzz/TARGET/.
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh json|wav|picture [libFuzzer options]}
shift
scripts/deps.sh build clang libclang-rt-dev >/dev/null
[ -d build/content ] || { scripts/configure.sh release --quick && cmake --build --preset release --target content; }
scripts/configure.sh fuzz --quick
cmake --build --preset fuzz
corpus=build-fuzz/corpus/$target
seeds=build-fuzz/seeds/$target
rm -rf "$seeds" && mkdir -p "$corpus" "$seeds"
# A few files of each kind the content has, the smaller ones first: libFuzzer works best on small seeds.
# The json target's first byte says which list the rest is: each seed is given as each of the eight.
kinds=1
seed() { find "$@" -type f -printf '%s %p\n' | sort -n | sed -n 1,40p | cut -d' ' -f2- | while IFS= read -r f; do
  for ((k = 0; k < kinds; k++)); do
    out=$seeds/$(printf '%s' "$f" | md5sum | cut -c1-16)-$k.${f##*.}
    if [ "$kinds" -gt 1 ]; then { printf "\\$(printf '%03o' "$k")"; cat "$f"; } > "$out"; else cp "$f" "$out"; fi
  done; done; }
case $target in
  json) kinds=8; seed build/content content -name '*.json' ;;
  wav) seed build/content/Music build/content/Stickers \( -name '*.ogg' -o -name '*.wav' \) ;;
  picture) seed build/content/Icons build/content/Sprites build/content/Stickers \( -name '*.png' -o -name '*.jpg' \) ;;
  *) echo "error: no fuzz target $target (json, wav or picture)" >&2; exit 2 ;;
esac
mkdir -p "build-fuzz/$target"
# What the libraries leak on a broken file is theirs (see the file).
export LSAN_OPTIONS=suppressions=$PWD/tests/sanitize/lsan_suppressions.txt
cd "build-fuzz/$target"
# An input that takes longer than 10 s is a fault too (a picture or a list that keeps the game busy).
exec "../fuzz_$target" -close_fd_mask=2 -max_len=1048576 -timeout=10 "$@" "../corpus/$target" "../seeds/$target"
