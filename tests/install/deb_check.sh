#!/usr/bin/env bash
# The Debian packages (koikoi and koikoi-data): builds them with CPack, checks
# their file lists (dpkg-deb -c) and dependencies (dpkg-deb -I), has lintian
# find nothing in them at its most pedantic, and appstreamcli and
# desktop-file-validate nothing in the metadata and menu entry they carry,
# checks that a second build gives the same bytes, installs them with dpkg
# into a throwaway root that carries a copy of this machine's package database
# (so every dependency must name an installed Debian package of a fitting
# version, and no file may clash with one), runs the game installed there
# headless, and removes the packages again, which must leave no file behind.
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
debs=("$out"/koikoi_*_*.deb)
[ ${#debs[@]} = 1 ] && [ -f "${debs[0]}" ] || fail "expected one koikoi_*.deb in $out"
deb=${debs[0]}
data=$out/koikoi-data_$(dpkg-deb -f "$deb" Version)_all.deb
[ -f "$data" ] || fail "no $(basename "$data") beside $(basename "$deb")"
[ "$(dpkg-deb -f "$data" Architecture)" = all ] || fail "koikoi-data is not Architecture: all"

dpkg-deb -c "$deb" >"$out/contents.txt"
dpkg-deb -c "$data" >>"$out/contents.txt"
dpkg-deb -I "$deb" >"$out/info.txt"
for f in ./usr/games/koikoi ./usr/share/koikoi/English ./usr/share/koikoi/sound/btn.ogg \
  ./usr/share/koikoi/sound/bgm_game.ogg \
  ./usr/share/koikoi/pictures/ui/appIcon.png ./usr/share/applications/$id.desktop \
  ./usr/share/metainfo/$id.metainfo.xml ./usr/share/icons/hicolor/48x48/apps/$id.png \
  ./usr/share/man/man6/koikoi.6.gz ./usr/share/doc/koikoi/copyright ./usr/share/doc/koikoi/changelog.gz \
  ./usr/share/doc/koikoi-data/copyright ./usr/share/doc/koikoi-data/changelog.gz; do
  grep -q " $f\$" "$out/contents.txt" || fail "the packages lack $f"
done
if grep -v ' 2026-12-23 00:00 ' "$out/contents.txt" >&2; then fail "files not dated by SOURCE_DATE_EPOCH"; fi
depends=$(dpkg-deb -f "$deb" Depends)
for p in koikoi-data libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsdl2-mixer-2.0-0 libsdl2-image-2.0-0 libfontconfig1 fonts-noto-cjk; do
  grep -qE "(^|, )$p( |,|$)" <<<"$depends" || fail "Depends lacks $p: $depends"
done

# What a distribution's checks say of the packages as built: nothing.
if command -v lintian >/dev/null; then
  # lintian leaves a cache file behind in its TMPDIR: this check's folder holds it.
  mkdir -p "$out/lintian-tmp"
  TMPDIR=$out/lintian-tmp lintian --pedantic -I -E --tag-display-limit 0 "$deb" "$data" 2>&1 |
    grep -v 'running with root privileges' \
    >"$out/lintian.txt" || true
  [ ! -s "$out/lintian.txt" ] || fail "lintian: $(cat "$out/lintian.txt")"
else
  echo "deb_check: lintian not installed; not checked" >&2
fi
unpacked=$out/unpacked
mkdir -p "$unpacked"
dpkg-deb -x "$deb" "$unpacked"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --pedantic --strict --no-net "$unpacked/usr/share/metainfo/$id.metainfo.xml" \
    >"$out/appstream.txt" 2>&1 || fail "appstreamcli: $(cat "$out/appstream.txt")"
fi
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$unpacked/usr/share/applications/$id.desktop" >"$out/desktop.txt" 2>&1 || true
  [ ! -s "$out/desktop.txt" ] || fail "desktop-file-validate: $(cat "$out/desktop.txt")"
fi
# A second build gives the same packages, byte for byte.
(cd "$build" && "$cpack" -G DEB -B "$out/again" >"$out/cpack-again.log" 2>&1) || fail "the second cpack failed"
for f in "$deb" "$data"; do
  cmp -s "$f" "$out/again/$(basename "$f")" || fail "a second build of $(basename "$f") differs"
done

root=$out/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
cp /var/lib/dpkg/status "$root/var/lib/dpkg/"
cp /var/lib/dpkg/info/*.list "$root/var/lib/dpkg/info/"
force=()
[ "$(id -u)" = 0 ] || force=(--force-not-root)
dpkg() { command dpkg --root="$root" "${force[@]}" --log=/dev/null "$@" >>"$out/dpkg.log" 2>&1; }
dpkg -i "$data" "$deb" || fail "dpkg -i failed: $(cat "$out/dpkg.log")"

env -u KOIKOI_ASSET_DIR SDL_AUDIODRIVER=dummy "$root/usr/games/koikoi" --headless --screen table --autoplay \
  --seed 5 --prefs "$out/prefs.txt" --screenshot "$out/table.png" --at 20 2>"$out/game.log" ||
  fail "the packaged game failed: $(cat "$out/game.log")"
if grep -i missing "$out/game.log" >&2; then fail "the packaged game misses resources"; fi

dpkg -r koikoi koikoi-data || fail "dpkg -r failed: $(cat "$out/dpkg.log")"
left=$(find "$root/usr" -type f 2>/dev/null | head -5 || true)
[ -z "$left" ] || fail "files left after removal: $left"
echo "deb_check: $(basename "$deb") and $(basename "$data") pass lintian, install, run and remove cleanly;" \
  "Installed-Size $(dpkg-deb -f "$deb" Installed-Size) + $(dpkg-deb -f "$data" Installed-Size) kB; Depends: $depends"
