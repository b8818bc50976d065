#!/usr/bin/env bash
# tools/setup.sh [run]: installs the Debian packages the game needs.
#   run   only what building, playing and packaging it takes: the compiler,
#         CMake and pkg-config, the SDL2 family, fontconfig and the CJK fonts,
#         and `file`, which cpack's library dependency search needs
#         (tools/run.sh);
#   (none) those and everything the tests, benchmarks, fuzzers and package
#         checks need (tools/test.sh).
# Idempotent and quiet when everything is already there. Runs as root, or with sudo.
set -euo pipefail

run_time=(
  build-essential cmake pkg-config file
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libfontconfig-dev fonts-noto-cjk
)
test_time=(
  ninja-build clang
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps x11-utils imagemagick
  libclang-rt-14-dev
  appstream desktop-file-utils lintian
)

case ${1:-all} in
  run) packages=("${run_time[@]}") ;;
  all) packages=("${run_time[@]}" "${test_time[@]}") ;;
  *) echo "usage: tools/setup.sh [run]" >&2; exit 2 ;;
esac
bash "$(dirname "$0")/install_packages.sh" setup "${packages[@]}"
