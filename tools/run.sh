#!/usr/bin/env bash
# Installs what building and playing needs (no test tools), builds the game
# with its icons and manual page (so `cmake --install` and `cpack` work at
# once) and starts it in a window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh run
build=${KOIKOI_BUILD_DIR:-build}
configure=(-S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo)
# Ninja when it is there and the folder is new; a configured folder keeps its own.
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then configure+=(-G Ninja); fi
cmake "${configure[@]}" >/dev/null
cmake --build "$build" -j "$(nproc)" --target koikoi koikoi_icons koikoi_manual
exec "$build/koikoi" "$@"
