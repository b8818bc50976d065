#!/usr/bin/env bash
# Installs the Debian packages the browser build and its test need: the
# Emscripten compiler (with the acorn module it runs offline with), the
# tools that unpack Debian source packages, fonttools for the font subsets,
# brotli for tools/web.sh serve, and Chromium for the browser test. Idempotent and quiet when all is there.
# Runs as root, or with sudo.
set -euo pipefail

packages=(
  emscripten node-acorn
  dpkg-dev xz-utils
  python3-fonttools pngquant
  python3-brotli
  chromium
)
command -v npm >/dev/null || packages+=(npm)

bash "$(dirname "$0")/install_packages.sh" setup-web "${packages[@]}"
