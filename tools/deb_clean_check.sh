#!/usr/bin/env bash
# The .deb on a clean machine: makes a minimal Debian 12 root with mmdebstrap,
# installs the package and the koikoi-data package beside it there with apt (so its dependencies alone must bring in
# everything the game needs), runs the installed game headless to the title
# and the table, and copies the screenshots and logs out. It downloads a few
# hundred megabytes and takes minutes, so it is a manual check, not a test.
# Runs as root (mmdebstrap is installed when missing).
# usage: tools/deb_clean_check.sh DEB [OUTDIR]   (default OUTDIR: build/deb_clean_check)
set -euo pipefail
deb=$(realpath "$1")
out=$(realpath -m "${2:-build/deb_clean_check}")
[ -f "$deb" ] || { echo "deb_clean_check: no package $1" >&2; exit 2; }
data=$(dirname "$deb")/koikoi-data_$(dpkg-deb -f "$deb" Version)_all.deb
[ -f "$data" ] || { echo "deb_clean_check: no $data beside $1" >&2; exit 2; }
[ "$(id -u)" = 0 ] || { echo "deb_clean_check: needs root (mmdebstrap, chroot)" >&2; exit 2; }
command -v mmdebstrap >/dev/null || DEBIAN_FRONTEND=noninteractive apt-get install -y -qq mmdebstrap >/dev/null
rm -rf "$out"
mkdir -p "$out"

game='env -u DISPLAY SDL_AUDIODRIVER=dummy /usr/games/koikoi --headless --prefs /tmp/prefs.txt'
mmdebstrap --variant=apt --quiet bookworm "$out/root" \
  "deb http://deb.debian.org/debian bookworm main" \
  "deb http://deb.debian.org/debian bookworm-updates main" \
  "deb http://deb.debian.org/debian-security bookworm-security main" \
  --customize-hook="copy-in $deb $data /tmp" \
  --customize-hook="chroot \"\$1\" sh -c 'DEBIAN_FRONTEND=noninteractive apt-get install -y -q /tmp/$(basename "$deb") /tmp/$(basename "$data") >/tmp/apt.log 2>&1'" \
  --customize-hook="chroot \"\$1\" sh -c '/usr/games/koikoi --version >/tmp/version.txt'" \
  --customize-hook="chroot \"\$1\" sh -c '$game --screen title --seed 3 --screenshot /tmp/title.png --at 3 2>/tmp/title.log'" \
  --customize-hook="chroot \"\$1\" sh -c '$game --screen table --autoplay --seed 3 --screenshot /tmp/table.png --at 30 2>/tmp/table.log'" \
  --customize-hook="copy-out /tmp/apt.log /tmp/version.txt /tmp/title.png /tmp/title.log /tmp/table.png /tmp/table.log $out"
if grep -i missing "$out/title.log" "$out/table.log"; then
  echo "deb_clean_check: the installed game misses resources" >&2
  exit 1
fi
ls "$out/root/usr/share/applications/"*.desktop "$out/root/usr/share/icons/hicolor/48x48/apps/"*.png
echo "deb_clean_check: $(cat "$out/version.txt") installs and runs on a clean Debian 12; screenshots in $out"
rm -rf "$out/root"
