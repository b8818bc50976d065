#!/usr/bin/env bash
# Figures of the browser build (size, first frame, frame cost, idle CPU):
# serves build-web/ on a free port and runs tools/web/measure.cjs. Build the
# page first (bash tools/web.sh); puppeteer-core comes from tests/web/run.sh's
# install in build-web/node/. The machine is shared: compare runs side by side.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 -m http.server "$port" --bind 127.0.0.1 --directory "$root/build-web" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
sleep 0.5
NODE_PATH=$root/build-web/node/node_modules node tools/web/measure.cjs "http://127.0.0.1:$port/" "$root/build-web" \
  "${KOIKOI_BUILD_DIR:-$root/build}/assets"
