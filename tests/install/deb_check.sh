#!/usr/bin/env bash
# The Debian package: builds it with CPack, checks its file list (dpkg-deb -c)
# and its dependencies (dpkg-deb -I), installs it with dpkg into a throwaway
# root that carries a copy of this machine's package database (so every
# dependency must name an installed Debian package of a fitting version, and
# no file may clash with one), runs the game installed there headless, and
# removes the package again, which must leave no file behind.
# usage: deb_check.sh CPACK BUILD_DIR [OUT_DIR]
set -euo pipefail
cpack=$1 build=$2
source "$(dirname "${BASH_SOURCE[0]}")/work_folder.sh"
work_folder deb_check "${3:-}"
id=org.koikoi.koikoi
fail() { echo "deb_check: $*" >&2; exit 1; }
if ! command -v dpkg-deb >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  echo "deb_check: dpkg-deb or dpkg-shlibdeps not installed; skipped"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"

(cd "$build" && "$cpack" -G DEB -B "$out" >"$out/cpack.log" 2>&1) || fail "cpack failed: $(cat "$out/cpack.log")"
debs=("$out"/koikoi_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one koikoi_*.deb in $out"
deb=${debs[0]}

dpkg-deb -c "$deb" >"$out/contents.txt"
dpkg-deb -I "$deb" >"$out/info.txt"
for f in ./usr/bin/koikoi ./usr/share/koikoi/English ./usr/share/koikoi/sound/btn.ogg ./usr/share/koikoi/sound/bgm_game.ogg \
  ./usr/share/koikoi/pictures/ui/appIcon.png ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$id.png \
  ./usr/share/man/man6/koikoi.6.gz; do
  grep -q " $f\$" "$out/contents.txt" || fail "the package lacks $f"
done
depends=$(dpkg-deb -f "$deb" Depends)
for p in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libfontconfig1 fonts-noto-cjk; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done

root=$out/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/"
cp /var/lib/dpkg/info/*.list "$root/var/lib/dpkg/info/"
force=()
[ "$(id -u)" = 0 ] || force=(--force-not-root)
dpkg() { command dpkg --root="$root" "${force[@]}" --log=/dev/null "$@" >>"$out/dpkg.log" 2>&1; }
dpkg -i "$deb" || fail "dpkg -i failed: $(cat "$out/dpkg.log")"

env -u KOIKOI_ASSET_DIR SDL_AUDIODRIVER=dummy "$root/usr/bin/koikoi" --headless --screen table --autoplay \
  --seed 5 --prefs "$out/prefs.txt" --screenshot "$out/table.png" --at 20 2>"$out/game.log" ||
  fail "the packaged game failed: $(cat "$out/game.log")"
if grep -i missing "$out/game.log" >&2; then fail "the packaged game misses resources"; fi

dpkg -r koikoi || fail "dpkg -r failed: $(cat "$out/dpkg.log")"
left=$(find "$root/usr" -type f 2>/dev/null | head -5 || true)
[ -z "$left" ] || fail "files left after removal: $left"
echo "deb_check: $(basename "$deb") installs, runs and removes cleanly; Depends: $depends"
