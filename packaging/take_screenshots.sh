#!/usr/bin/env bash
# Takes the software centre's screenshots with the game's own screenshot commands, on a data folder of
# their own: the main menu (--screenshot), the talking alphabet and the letter catalogue (the driver's shot).
# Usage: packaging/take_screenshots.sh BUKVA CONTENT_DIR OUT_DIR
set -euo pipefail
bukva=$1 content=$2 out=$3
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkdir -p "$out"
common=(--data-dir "$data" --content "$content" --skip-first-start --seed 1)
"$bukva" --screenshot "$out/menu.png" --after 4 "${common[@]}" 2>/dev/null
drive() {
  if printf "$1" | "$bukva" --headless --drive "${common[@]}" | grep '"ok":false' >&2; then exit 1; fi
}
drive "frames 1\nadvance 3\ntap OpenAlphabet\nadvance 4\nshot $out/alphabet.png\nquit\n"
drive "frames 1\nadvance 3\ntap OpenLearningPath\nadvance 3\nshot $out/letters.png\nquit\n"
