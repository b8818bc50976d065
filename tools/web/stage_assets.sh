#!/usr/bin/env bash
# stage_assets.sh BUILT STAGED: copies the built assets into the folder the
# browser build packs, made smaller for the page:
#   - pictures: 256-colour palettes (pngquant), which look the same at the
#     size they are drawn and take about a third of the bytes;
#   - the sounds as the desktop ships them (Ogg Vorbis, made by the generator);
#   - fonts: one subset a face (sans regular and bold, serif bold; Japanese,
#     Simplified and Traditional Chinese) holding only the glyphs the game
#     draws in that face's languages (tools/web/glyphs.py), instead of the
#     20 MB collections.
# Each output is remade only when its input is newer.
set -euo pipefail
built=$1
staged=$2
root=$(cd "$(dirname "$0")/../.." && pwd)
python=/usr/bin/python3  # Debian's, which has the fontTools module
mkdir -p "$staged"

newer() { [ ! -e "$2" ] || [ "$1" -nt "$2" ]; }

# Texts, as they are.
for f in "$built"/*; do
  [ -f "$f" ] && cp -u "$f" "$staged/"
done

# Pictures.
(cd "$built" && find pictures -name '*.png') | while read -r rel; do
  dst=$staged/$rel
  newer "$built/$rel" "$dst" || continue
  mkdir -p "$(dirname "$dst")"
  # pngquant exits 98/99 when the palette would not be smaller or good enough: keep the original then.
  pngquant --quality=80-100 --speed 3 --strip --force --output "$dst" -- "$built/$rel" 2>/dev/null ||
    cp "$built/$rel" "$dst"
done

# Sounds, as they are: the generator codes them to Ogg Vorbis already.
mkdir -p "$staged/sound"
rm -f "$staged"/sound/*.wav  # left by a staging of an older build
for f in "$built"/sound/*.ogg; do
  cp -u "$f" "$staged/sound/"
done

# Fonts.
mkdir -p "$staged/fonts"
rm -f "$staged.glyphs.txt"  # one list for every face, of an older staging
noto=/usr/share/fonts/opentype/noto
for face in JP:0 SC:2 TC:3; do
  script=${face%%:*}
  glyphs=$staged.glyphs-$script.txt  # beside the staged folder, so it is not packed
  "$python" "$root/tools/web/glyphs.py" "$root" "$script" > "$glyphs.new"
  cmp -s "$glyphs.new" "$glyphs" && rm "$glyphs.new" || mv "$glyphs.new" "$glyphs"
  for stem in NotoSansCJK-Regular NotoSansCJK-Bold NotoSerifCJK-Bold; do
    dst=$staged/fonts/$stem-$script.otf
    newer "$glyphs" "$dst" || continue
    "$python" -m fontTools.subset "$noto/$stem.ttc" --font-number="${face##*:}" --text-file="$glyphs" \
      --no-hinting --output-file="$dst"
  done
done
# What is staged (names, sizes, times), rewritten only when it changes: the
# page's build links against it (cmake/Web.cmake), so koikoi.data is packed
# again exactly when an asset changed, even with no code changed.
(cd "$staged" && find . -type f -printf '%P %s %T@\n' | LC_ALL=C sort) > "$staged.list.new"
cmp -s "$staged.list.new" "$staged.list" && rm "$staged.list.new" || mv "$staged.list.new" "$staged.list"
echo "web: assets staged in $staged ($(du -sh "$staged" | cut -f1))"
