#!/usr/bin/env bash
# Installs the game into a prefix whose name has spaces, quotes, a dollar and a percent sign, checks the menu
# entry (desktop-file-validate, and its Exec key quoted so that it names the installed program), and
# uninstalls it with manifest lines added that are not the install's own, which the uninstall refuses.
# Usage: install_test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
tmp=$(mktemp -d)
# The build's own record of a real install is put back at the end.
saved=$tmp/saved
mkdir "$saved"
for f in install_manifest.txt install_record.txt; do [ -f "$build/$f" ] && mv "$build/$f" "$saved/"; done
restore() {
  rm -f "$build/install_manifest.txt" "$build/install_record.txt"
  for f in "$saved"/*; do [ -e "$f" ] && mv "$f" "$build/"; done
  rm -rf "$tmp"
}
trap restore EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

command -v desktop-file-validate >/dev/null || { echo "desktop-file-validate is missing (scripts/deps.sh test)" >&2; exit 1; }
prefix="$tmp/my games/it's a \"box\" \$HOME 100%"
mkdir -p "$prefix/share/icons"
echo kept > "$prefix/share/icons/other.png"

install() { cmake --install "$build" --prefix "$prefix" >/dev/null; }
uninstall() { "$source/scripts/uninstall.sh" "$build" > "$tmp/uninstall.out" 2>&1; }

install
[ -x "$prefix/bin/bukva" ] || fail "no program at $prefix/bin/bukva"
entry=$prefix/share/applications/bukva.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
expected='Exec="'$tmp'/my games/it'"'"'s a \\"box\\" \\$HOME 100%%/bin/bukva"'
exec_line=$(grep '^Exec=' "$entry")
[ "$exec_line" = "$expected" ] || fail "the entry's $exec_line is not $expected"

# Lines the install did not write are refused, and what they name stays.
mkdir -p "$tmp/outside"
echo keep > "$tmp/outside/keep.txt"
ln -s "$tmp/outside" "$prefix/lib/bukva/content/link"
refused=(
  "$tmp/outside/keep.txt|outside the install prefix"
  "$prefix/lib/bukva/../../../outside/keep.txt|not a plain path"
  "$prefix/share/icons/other.png|not a file the game's install writes"
  "$prefix/lib/bukva/content/link/keep.txt|its folder leads outside"
  "$prefix/lib/bukva/content|not a file"
  "relative/path|not an absolute path"
)
echo >> "$build/install_manifest.txt"  # CMake ends its last line with no line break
for line in "${refused[@]}"; do echo "${line%%|*}" >> "$build/install_manifest.txt"; done
if uninstall; then fail "the uninstall reported success with foreign lines"; fi
for line in "${refused[@]}"; do
  file=${line%%|*} why=${line#*|}
  grep -qF "refused: $file ($why" "$tmp/uninstall.out" || fail "no refusal of $file ($why): $(head -c 2000 "$tmp/uninstall.out")"
done
[ -f "$tmp/outside/keep.txt" ] && [ -f "$prefix/share/icons/other.png" ] || fail "a refused file is gone"

# The install's own files are gone, and so are the folders it made, except the one that holds a link it did
# not make; the folder it found stays.
for gone in bin share/applications share/icons/hicolor; do
  [ ! -e "$prefix/$gone" ] || fail "$prefix/$gone is left behind"
done
left=$(cd "$prefix/lib" && find . | sort | tr '\n' ' ')
[ "$left" = ". ./bukva ./bukva/content ./bukva/content/link " ] || fail "left in $prefix/lib: $left"

[ "$failures" -eq 0 ] && echo "install and uninstall: all checks passed"
exit "$failures"
