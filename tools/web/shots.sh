#!/usr/bin/env bash
# Pictures of the browser build to look at: every screen and the page's
# covers at 360 × 740, 390 × 844, 768 × 1024 and 844 × 390 (tools/web/shots.cjs).
#   bash tools/web/shots.sh OUTDIR [LANGUAGE]     (LANGUAGE as a browser names it: ja-JP, zh-TW, ...)
# Build the page first (bash tools/web.sh); puppeteer-core comes from
# tests/web/run.sh's install in build-web/node/.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=${1:?usage: shots.sh OUTDIR [LANGUAGE]}
port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 tools/web/serve.py "$root/build-web" "$port" --quiet 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
sleep 3  # serve.py compresses the files as it starts
NODE_PATH=$root/build-web/node/node_modules node tools/web/shots.cjs "http://127.0.0.1:$port/" "$out" "${2:-en-US}"
