#!/usr/bin/env bash
# Installs the Debian packages the build needs, only those that are missing.
# Usage: scripts/deps.sh build|test [PACKAGE...]   (the packages after the first word are installed too)
# Once they are all there, a stamp in build/ says so, and later runs return at once until this script changes.
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-build}
stamp=build/.deps-$mode
if [ $# -le 1 ] && [ "$stamp" -nt scripts/deps.sh ]; then exit 0; fi

packages=(cmake ninja-build g++ pkg-config libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libopenal-dev
          libsndfile1-dev libsqlite3-dev libjpeg-dev nlohmann-json3-dev espeak-ng sox fonts-noto-core
          fonts-noto-color-emoji fonts-sil-andika nodejs)
# A nodejs from NodeSource brings its own npm and conflicts with Debian's npm package.
command -v npm >/dev/null || packages+=(npm)
if [ "$mode" = test ]; then
  # The install and package tests' tools: dpkg-shlibdeps for the package's dependencies, and the
  # checkers of the package, its software-centre entry and its menu entry.
  packages+=(googletest libgtest-dev dpkg-dev lintian appstream desktop-file-utils)
fi
packages+=("${@:2}")

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null; then sudo="sudo"; else
      echo "error: need root (or sudo) to install: ${missing[*]}" >&2; exit 1; fi
  fi
  export DEBIAN_FRONTEND=noninteractive
  apt_opts=(-o DPkg::Lock::Timeout=300 -y -q)
  if ! $sudo apt-get "${apt_opts[@]}" install --no-install-recommends "${missing[@]}"; then
    echo "Package lists may be stale; running apt-get update" >&2
    $sudo apt-get -o DPkg::Lock::Timeout=300 -q update ||
      { echo "error: apt-get update failed" >&2; exit 1; }
    $sudo apt-get "${apt_opts[@]}" install --no-install-recommends "${missing[@]}" ||
      { echo "error: could not install: ${missing[*]}" >&2; exit 1; }
  fi
fi
if [ $# -le 1 ]; then
  mkdir -p build
  touch "$stamp"
fi
