#!/usr/bin/env bash
# The Debian package of a release build: made by CPack, checked by lintian, appstreamcli and
# desktop-file-validate, installed with dpkg into a scratch root (a real install would change the machine
# that other builds and games share), started there headless on a scratch data folder, and purged, which
# must leave nothing but the player's data.
# Usage: tests/package/package_test.sh BUILD_DIR   (exits 77, skipped, when a tool is missing)
set -euo pipefail
build=$(cd "$1" && pwd)

missing=()
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps lintian appstreamcli desktop-file-validate; do
  command -v "$tool" >/dev/null || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "skipped: ${missing[*]} not installed (scripts/deps.sh test installs them)"
  exit 77
fi
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: installing into a scratch root with dpkg needs root"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAILED: $*" >&2; exit 1; }

# The record of an install for one user, which scripts/uninstall.sh follows, is not the package's business.
record=$build/install_record.txt
record_before=$(stat -c %Y-%s "$record" 2>/dev/null || echo none)
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  { cat "$scratch/cpack.log"; fail "cpack"; }
[ "$(stat -c %Y-%s "$record" 2>/dev/null || echo none)" = "$record_before" ] || fail "cpack changed $record"
deb=$(ls "$scratch"/out/bukva_*.deb)
version=$(dpkg-deb -f "$deb" Version)
echo "built $(basename "$deb"): $(stat -c %s "$deb") bytes"

# At most a quarter of the 81 MB that the content weighed as WAV.
[ "$(stat -c %s "$deb")" -le 20250000 ] || fail "the package is larger than 20.25 MB"
for dependency in $(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/|.*//'); do
  dpkg-query -W -f='${Status}' "$dependency" 2>/dev/null | grep -q "install ok installed" ||
    fail "the package depends on $dependency, which this machine does not have"
done

# lintian may only inform (it runs as root here, which it merely advises against).
if ! lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1; then
  grep -v "running with root privileges" "$scratch/lintian.log" >&2
  fail "lintian found errors or warnings"
fi

root=$scratch/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status"
# The scratch root's own package database knows none of the libraries, which the machine has (see above).
dpkg --root="$root" --log=/dev/null --force-depends -i "$deb" >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log"; fail "dpkg -i"; }

desktop=$root/usr/share/applications/bukva.desktop
desktop-file-validate "$desktop" | grep -E "error|warning" && fail "desktop-file-validate"
grep -qx 'Exec="/usr/bin/bukva"' "$desktop" || fail "the menu entry does not start /usr/bin/bukva"
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"

game=$root/usr/bin/bukva
[ "$("$game" --version)" = "bukva $version" ] || fail "bukva --version does not say $version"
data=$scratch/data
replies=$(printf 'frames 1\nquit\n' | "$game" --headless --drive --data-dir "$data" 2>"$scratch/errors") ||
  { cat "$scratch/errors"; fail "the installed game did not start"; }
[ "$(grep -c '"reply":' <<<"$replies")" -eq 2 ] && ! grep -q '"ok":false' <<<"$replies" ||
  fail "the installed game's driver answered: $replies"
[ ! -s "$scratch/errors" ] || { cat "$scratch/errors"; fail "the installed game complained"; }
[ -f "$data/prefs.sqlite" ] || fail "the installed game kept no progress"

dpkg --root="$root" --log=/dev/null --purge bukva >"$scratch/dpkg.log" 2>&1 ||
  { cat "$scratch/dpkg.log"; fail "dpkg --purge"; }
left=$(cd "$root" && find . -mindepth 1 -not -path "./var/lib/dpkg*" -not -path ./var/lib -not -path ./var)
[ -z "$left" ] || fail "the purge left: $left"
[ -f "$data/prefs.sqlite" ] || fail "the purge took the player's data"
echo "installed, started and purged $(basename "$deb"); the player's data stays"
