#!/usr/bin/env bash
# The browser build. `bash tools/web.sh` builds build-web/: index.html,
# koikoi.js, koikoi.wasm and koikoi.data (the packed assets);
# `bash tools/web.sh serve [PORT]` then serves it on http://localhost:PORT/
# (default 8014), compressed and with the cache headers a host should send
# (tools/web/serve.py). Installs what is missing first (tools/setup.sh, and
# tools/setup-web.sh for the Emscripten toolchain), builds the libraries
# from Debian's sources once (tools/web/libs.sh, cached in build-web/libs),
# makes the pictures and sounds with the desktop build's generators and
# packs them with font subsets for exactly the glyphs the game draws.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
out=${KOIKOI_WEB_DIR:-$root/build-web}
native=${KOIKOI_BUILD_DIR:-$root/build}
jobs=${JOBS:-8}

if [ "${1:-}" = serve ]; then
  port=${2:-8014}
  [ -f "$out/index.html" ] || { echo "web: no build in $out; run bash tools/web.sh first" >&2; exit 1; }
  echo "web: serving $out on http://localhost:$port/ (Ctrl-C stops)"
  exec /usr/bin/python3 tools/web/serve.py "$out" "$port"
fi

start=$(date +%s)
bash tools/setup.sh
bash tools/setup-web.sh
export NODE_PATH=/usr/share/nodejs  # Debian's node modules (acorn), which this node does not search

# 1. The pictures and sounds, made by the desktop build's generators.
cmake -S . -B "$native" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$native" -j "$jobs" --target koikoi_assets koikoi_iconsizes
# The page's icons: the app icon at the sizes phones ask for, with 256-colour
# palettes as the page's pictures (a third of the bytes, alike to the eye;
# pngquant keeps a file it cannot make smaller).
"$native/koikoi_iconsizes" "$native/assets/pictures/ui/appIcon.png" "$out/icon-sizes" koikoi 180 192 512
for icon in "$out"/icon-sizes/*/apps/koikoi.png; do
  pngquant --quality=80-100 --speed 3 --strip --force --output "$icon" -- "$icon" 2>/dev/null || true
done

# 2. The libraries, from Debian's source packages (once).
bash tools/web/libs.sh

# 3. The assets the page carries.
bash tools/web/stage_assets.sh "$native/assets" "$out/assets"

# 4. The game.
emcmake cmake -S . -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKOIKOI_WEB_ASSETS="$out/assets" \
  -DKOIKOI_WEB_PREFIX="$out/libs/prefix" -DKOIKOI_WEB_ICONS="$out/icon-sizes" >/dev/null
cmake --build "$out" -j "$jobs"
echo "web: built $out/index.html in $(( $(date +%s) - start )) s; serve it with: bash tools/web.sh serve"
