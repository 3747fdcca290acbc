#!/usr/bin/env bash
# Removes what the last install put in place (listed in build/install_manifest.txt). The child's progress,
# in ~/.local/share/bukva, stays.
set -euo pipefail
cd "$(dirname "$0")/.."
manifest=build/install_manifest.txt
[ -f "$manifest" ] || { echo "error: $manifest not found: nothing was installed from this build" >&2; exit 1; }
while IFS= read -r file || [ -n "$file" ]; do
  rm -f -- "$file"
done < "$manifest"
# The folders the install made, once empty.
home=$(dirname "$(grep -m1 '/bukva/bukva$' "$manifest" || true)")
[ -n "$home" ] && [ "$home" != . ] && find "$home" -depth -type d -empty -delete 2>/dev/null || true
echo "Removed the files listed in $manifest."
