#!/usr/bin/env bash
# Installs every Debian package the game, its tests and its asset tools need.
# Idempotent and quiet when everything is already there. Runs as root, or with sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang
  libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev
  libfontconfig-dev fonts-noto-cjk
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xdotool x11-apps x11-utils imagemagick
  libclang-rt-14-dev
  appstream desktop-file-utils
)

bash "$(dirname "$0")/install_packages.sh" setup "${packages[@]}"
