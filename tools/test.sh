#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh
build=${KOIKOI_BUILD_DIR:-build}
# A folder run.sh configured without the test packages gets its tests now.
generator=()
[ -f "$build/CMakeCache.txt" ] || generator=(-G Ninja)
cmake -S . -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKOIKOI_WERROR=ON -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
# No sound device on a build machine: tests play into the dummy driver.
export SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)" --timeout 600
