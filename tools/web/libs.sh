#!/usr/bin/env bash
# Builds the libraries the browser build links (zlib, libpng, FreeType,
# HarfBuzz, SDL2, SDL2_ttf, SDL2_image, SDL2_mixer) from Debian's source
# packages with Emscripten, into PREFIX (default build-web/libs/prefix).
# Emscripten's own ports download from the internet, which a build machine
# here cannot reach; Debian's sources come from the same archive as every
# other package. Each library is built once: a stamp file naming its source
# version and its build options marks it done, so later runs take seconds.
# The stamp holds no absolute path (the prefix reads PREFIX), so a libraries
# folder copied to another checkout or machine is still seen as built.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
work=${KOIKOI_WEB_LIBS:-$root/build-web/libs}
prefix=$work/prefix
jobs=${JOBS:-8}
export NODE_PATH=/usr/share/nodejs
mkdir -p "$work/src" "$prefix"

# A private apt configuration that lists the system's own archives as source
# archives, so `apt-get source` works without touching the system's lists.
apt_dir=$work/apt
apt_opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
          -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache" -o Debug::NoLocking=1)
apt_ready() {
  [ -f "$apt_dir/updated" ] && return
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  local out=$apt_dir/sources.list.d/deb-src.sources
  : > "$out"
  local f
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # Same archives, as deb-src; only Debian's own (their keyring).
    awk 'BEGIN{RS=""; ORS="\n\n"} /debian-archive-keyring/ {gsub(/Types:[^\n]*/, "Types: deb-src"); print}' "$f" >> "$out"
  done
  if [ -f /etc/apt/sources.list ]; then
    sed -n 's/^deb \(.*debian.*\)$/deb-src \1/p' /etc/apt/sources.list > "$apt_dir/sources.list.d/deb-src.list"
  fi
  apt-get "${apt_opts[@]}" update -qq
  touch "$apt_dir/updated"
}

# fetch PACKAGE[=VERSION] → prints the unpacked source folder.
fetch() {
  local wanted=$1 name=${1%%=*}
  local dir
  dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "${name}-[0-9]*" | head -1)
  if [ -z "$dir" ]; then
    apt_ready
    (cd "$work/src" && apt-get "${apt_opts[@]}" source -qq "$wanted" >/dev/null 2>&1) ||
      { echo "web-libs: apt-get source $wanted failed" >&2; exit 1; }
    dir=$(find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "${name}-[0-9]*" | head -1)
  fi
  echo "$dir"
}

# stamp_text SOURCE [OPTIONS...]: what a library's stamp holds: the source
# folder's name (package and version) and the options, the prefix as PREFIX.
stamp_text() {
  local src=$1
  shift
  local text
  text="$(basename "$src")${*:+ $*}"
  echo "${text//$prefix/PREFIX}"
}
# built NAME SOURCE [OPTIONS...]: true when NAME was built from the same
# source with the same options. A stamp of the older kind (the absolute
# source folder alone) counts when it names this very folder, and is
# rewritten in the new form.
built() {
  local name=$1 src=$2 file=$work/$1.stamp
  shift 2
  [ -f "$file" ] || return 1
  local text
  text=$(stamp_text "$src" "$@")
  [ "$(cat "$file")" = "$text" ] && return 0
  [ "$(cat "$file")" = "$src" ] || return 1
  echo "$text" > "$file"
}
stamp() {
  local name=$1
  shift
  stamp_text "$@" > "$work/$name.stamp"
}

cmake_lib() {  # cmake_lib SOURCE BUILD [cmake options...]
  local src=$1 bld=$2
  shift 2
  # A fresh build folder: an old one's cache names the folders it was made in.
  rm -rf "$bld"
  emcmake cmake -S "$src" -B "$bld" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DCMAKE_PREFIX_PATH="$prefix" -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >"$bld.log" 2>&1 ||
    { tail -30 "$bld.log" >&2; echo "web-libs: configuring $(basename "$src") failed (log: $bld.log)" >&2; exit 1; }
  cmake --build "$bld" -j "$jobs" >>"$bld.log" 2>&1 && cmake --install "$bld" >>"$bld.log" 2>&1 ||
    { tail -30 "$bld.log" >&2; echo "web-libs: building $(basename "$src") failed (log: $bld.log)" >&2; exit 1; }
}

step() {  # step NAME SOURCE-FOLDER: announces and times a build
  echo "web-libs: building $1 from $(basename "$2")"
}

zlib_lib=$prefix/lib/libz.a
with_zlib=(-DZLIB_LIBRARY="$zlib_lib" -DZLIB_INCLUDE_DIR="$prefix/include")

build_zlib() {
  local src
  src=$(fetch zlib=1:1.2.13.dfsg-1)
  built zlib "$src" && return
  step zlib "$src"
  # The dfsg tarball lacks win32/, which zlib's CMake file needs: use its configure.
  (cd "$src" && emconfigure ./configure --static --prefix="$prefix" >"$work/zlib.log" 2>&1 &&
    emmake make -j "$jobs" install >>"$work/zlib.log" 2>&1) ||
    { tail -30 "$work/zlib.log" >&2; echo "web-libs: building zlib failed" >&2; exit 1; }
  stamp zlib "$src"
}

# cmake_package STAMP LABEL PACKAGE CMAKE-ARGS...: fetches a Debian source
# package and builds it with CMake into the prefix, unless the same source is
# built already; the build folder is named after the stamp.
cmake_package() {
  local name=$1 label=$2 package=$3 src
  shift 3
  src=$(fetch "$package")
  built "$name" "$src" "$@" && return
  step "$label" "$src"
  cmake_lib "$src" "$work/build-${name//_/-}" "$@"
  stamp "$name" "$src" "$@"
}

build_png() {
  cmake_package libpng libpng libpng1.6=1.6.39-2+deb12u5 "${with_zlib[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
    -DPNG_EXECUTABLES=OFF -DPNG_TESTS=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF
}

build_freetype() {
  # FreeType's bundled zlib clashes with ours at link time: require ours.
  cmake_package freetype freetype freetype "${with_zlib[@]}" -DFT_REQUIRE_ZLIB=TRUE -DFT_DISABLE_BZIP2=TRUE \
    -DFT_DISABLE_PNG=TRUE -DFT_DISABLE_HARFBUZZ=TRUE -DFT_DISABLE_BROTLI=TRUE
}

build_harfbuzz() {
  cmake_package harfbuzz harfbuzz harfbuzz "${with_zlib[@]}" -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF \
    -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
}

build_sdl() {
  cmake_package sdl2 SDL2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL2_DISABLE_SDL2MAIN=ON
}

build_ttf() {
  cmake_package sdl2_ttf SDL2_ttf libsdl2-ttf "${with_zlib[@]}" -DSDL2TTF_VENDORED=OFF -DSDL2TTF_SAMPLES=OFF \
    -DSDL2TTF_HARFBUZZ=ON
}

build_image() {
  local off=() f
  for f in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do off+=("-DSDL2IMAGE_$f=OFF"); done
  # PNG only, through libpng (which also writes screenshots).
  cmake_package sdl2_image SDL2_image libsdl2-image "${with_zlib[@]}" "${off[@]}" -DSDL2IMAGE_PNG=ON \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF
}

build_mixer() {
  # WAV (the effects) and Ogg Vorbis (the music, encoded for the page): every
  # other format stays out.
  cmake_package sdl2_mixer SDL2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF \
    -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
    -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=STB -DSDL2MIXER_WAVE=ON
}

start=$(date +%s)
build_zlib
build_png
build_freetype
build_harfbuzz
build_sdl
build_ttf
build_image
build_mixer
echo "web-libs: libraries ready in $prefix ($(( $(date +%s) - start )) s)"
