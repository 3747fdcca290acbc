#!/usr/bin/env bash
# Builds the game and installs it for this user (~/.local, or PREFIX), so that it starts from the desktop
# menu: the program and its content, an icon and a menu entry. scripts/uninstall.sh takes it away again.
set -euo pipefail
cd "$(dirname "$0")/.."
prefix=${PREFIX:-$HOME/.local}
cmake --build --preset release -j"$(nproc)" --target bukva content icon
cmake --install build --prefix "$prefix" | grep -v "^-- Up-to-date" || true
# Menus notice a new entry by themselves; caches that are already there are brought up to date.
icons=$prefix/share/icons/hicolor
if [ -f "$prefix/share/applications/mimeinfo.cache" ] && command -v update-desktop-database >/dev/null; then
  update-desktop-database -q "$prefix/share/applications" || true
fi
if [ -f "$icons/icon-theme.cache" ] && command -v gtk-update-icon-cache >/dev/null; then
  gtk-update-icon-cache -q -t "$icons" || true
fi
echo "Installed: $prefix/bin/bukva and the menu entry Букварь (Education, Game). scripts/uninstall.sh removes it."
