#!/usr/bin/env bash
# Removes what the last install from this build put in place: the files listed in build/install_manifest.txt
# that lie where the install writes under the prefix named in build/install_record.txt, and then the folders
# that install made, once they are empty. Any other line of the manifest is refused with a message and left
# alone. The child's progress, in ~/.local/share/bukva, stays.
# Usage: scripts/uninstall.sh [BUILD_DIR]   (build by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
manifest=$build/install_manifest.txt
record=$build/install_record.txt
[ -f "$manifest" ] || { echo "error: $manifest not found: nothing was installed from this build" >&2; exit 1; }
[ -f "$record" ] || { echo "error: $record not found: cannot tell where the install went" >&2; exit 1; }
root=$(head -n1 "$record")
case $root in /*) ;; *) echo "error: $record does not name an absolute prefix" >&2; exit 1 ;; esac
real_root=$(realpath -e -- "$root" 2>/dev/null) || { echo "The install prefix $root is gone already."; exit 0; }

# Sets `why` to the reason a manifest line is not removed; empty when it is a file the install writes under
# the prefix. The folders on the way are checked once each.
declare -A folder_leads_to
refusal() {
  local file=$1 inside folder
  why=
  case $file in
    /*) ;;
    *) why="not an absolute path"; return ;;
  esac
  case $file/ in */../* | */./* | *//*) why="not a plain path"; return ;; esac
  case $file in
    "$root"/*) inside=${file#"$root"/} ;;
    *) why="outside the install prefix $root"; return ;;
  esac
  case $inside in
    bin/bukva | lib/bukva/* | lib/*/bukva/* | lib64/bukva/* | share/applications/bukva.desktop | \
      share/icons/hicolor/*/apps/bukva.png) ;;
    *) why="not a file the game's install writes"; return ;;
  esac
  # A folder on the way that is a link could lead anywhere.
  folder=${file%/*}
  if [ -z "${folder_leads_to[$folder]+set}" ]; then
    folder_leads_to[$folder]=$(realpath -e -- "$folder" 2>/dev/null || echo gone)
  fi
  case ${folder_leads_to[$folder]}/ in
    gone/ | "$real_root"/*) ;;
    *) why="its folder leads outside the install prefix (to ${folder_leads_to[$folder]})"; return ;;
  esac
  if [ -e "$file" ] && [ ! -L "$file" ] && [ ! -f "$file" ]; then why="not a file"; fi
}

refused=0 removed=0
while IFS= read -r file || [ -n "$file" ]; do
  [ -n "$file" ] || continue
  refusal "$file"
  if [ -n "$why" ]; then
    echo "refused: $file ($why)" >&2
    refused=$((refused + 1))
  elif [ -e "$file" ] || [ -L "$file" ]; then
    rm -f -- "$file"
    removed=$((removed + 1))
  fi
done < "$manifest"

# The game's own folder, and the folders the install made, once empty (the deepest first).
for home in "$root"/lib/bukva "$root"/lib/*/bukva "$root"/lib64/bukva; do
  [ -d "$home" ] && [ ! -L "$home" ] && find "$home" -depth -type d -empty -delete 2>/dev/null
done
tail -n +2 "$record" | sort -r | while IFS= read -r folder; do
  case $folder in "$root" | "$root"/*) [ -d "$folder" ] && [ ! -L "$folder" ] && rmdir -- "$folder" 2>/dev/null || true ;; esac
done
echo "Removed $removed files of the install in $root."
if [ "$refused" -gt 0 ]; then
  echo "error: refused $refused lines of $manifest (see above); nothing outside the install was touched" >&2
  exit 1
fi
