#!/usr/bin/env bash
# The installed game on its own: installs the build into a temporary prefix,
# moves that prefix elsewhere and runs the moved binary headless to the title
# and the table. It must find every picture, sound and text (no "missing"
# line), report the build's version, name the folders it tried once its assets
# are gone, and come with its menu entry, icons and software-centre metadata
# (checked with desktop-file-validate and appstreamcli where installed).
# usage: installed_game.sh CMAKE BUILD_DIR [OUT_DIR]
set -euo pipefail
cmake=$1 build=$2
source "$(dirname "${BASH_SOURCE[0]}")/work_folder.sh"
work_folder installed_game "${3:-}"
id=org.koikoi.koikoi
fail() { echo "installed_game: $*" >&2; exit 1; }
rm -rf "$out"
mkdir -p "$out"

"$cmake" --install "$build" --prefix "$out/installed" >"$out/install.log"
mv "$out/installed" "$out/moved"
root=$out/moved

for f in games/koikoi share/koikoi/English share/applications/$id.desktop share/metainfo/$id.metainfo.xml \
  share/man/man6/koikoi.6.gz; do
  [ -f "$root/$f" ] || fail "$f was not installed"
done
for size in 16 22 24 32 48 64 128 256 512; do
  icon=$root/share/icons/hicolor/${size}x${size}/apps/$id.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # A PNG's width and height are the big-endian words at bytes 16 and 20.
  read -r w h < <(od -An -tu4 --endian=big -j16 -N8 "$icon")
  [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "the ${size}x${size} icon is ${w}x${h}"
done

# The moved game, with nothing pointing it at the build tree.
game() {
  env -u KOIKOI_ASSET_DIR SDL_AUDIODRIVER=dummy "$root/games/koikoi" --headless --prefs "$out/prefs.txt" "$@"
}
game --screen title --seed 3 --screenshot "$out/title.png" --at 3 2>"$out/title.log" ||
  fail "the title run failed: $(cat "$out/title.log")"
game --screen table --autoplay --seed 3 --screenshot "$out/table.png" --at 30 2>"$out/table.log" ||
  fail "the table run failed: $(cat "$out/table.log")"
for shot in title table; do
  [ -s "$out/$shot.png" ] || fail "no $shot screenshot"
  if grep -i missing "$out/$shot.log" >&2; then fail "the installed game misses resources on the $shot screen"; fi
done

[ "$(game --version)" = "$("$build/koikoi" --version)" ] || fail "--version differs from the build's: $(game --version)"

# Without its assets the game stops with one line naming both folders it tried.
mv "$root/share/koikoi" "$root/share/koikoi.away"
status=0
game --screen title 2>"$out/noassets.log" >/dev/null || status=$?
mv "$root/share/koikoi.away" "$root/share/koikoi"
[ "$status" = 1 ] || fail "without assets the game exited with $status, not 1"
[ "$(wc -l <"$out/noassets.log")" = 1 ] || fail "without assets the game wrote more than one line: $(cat "$out/noassets.log")"
grep -qF "$root/share/koikoi" "$out/noassets.log" && grep -qF "$root/games/assets" "$out/noassets.log" ||
  fail "the error does not name the folders tried: $(cat "$out/noassets.log")"

if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$root/share/applications/$id.desktop" || fail "the desktop entry is not valid"
else
  echo "installed_game: desktop-file-validate not installed; the desktop entry is not validated"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net --pedantic "$root/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"
else
  echo "installed_game: appstreamcli not installed; the metainfo is not validated"
fi
echo "installed_game: the moved install runs$([ -n "$made" ] || echo "; screenshots in $out")"
