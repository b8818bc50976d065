#!/usr/bin/env bash
# Figures of the browser build (size, first frame cold / cached / offline /
# through 4G, frame cost, idle CPU), side by side with another build:
#   bash tools/web/measure.sh [BASELINE_DIR]
# Serves build-web/ as tools/web.sh serve does (tools/web/serve.py) and, when
# given, BASELINE_DIR (a build-web folder of main, say) plainly, as a server
# without compression would, or compressed with KOIKOI_BASELINE_SERVE=compressed;
# then runs tools/web/measure.cjs over both, taking turns. Build the pages
# first (bash tools/web.sh; KOIKOI_WEB_DIR=... for the baseline's);
# puppeteer-core comes from tests/web/run.sh's install in build-web/node/.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
free_port() { /usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'; }
servers=()
trap 'kill "${servers[@]}" 2>/dev/null || true' EXIT
port=$(free_port)
/usr/bin/python3 tools/web/serve.py "$root/build-web" "$port" --quiet 2>/dev/null &
servers+=($!)
builds=("this=http://127.0.0.1:$port/=$root/build-web")
if [ -n "${1:-}" ]; then
  base=$(cd "$1" && pwd)
  base_port=$(free_port)
  if [ "${KOIKOI_BASELINE_SERVE:-plain}" = compressed ]; then
    /usr/bin/python3 tools/web/serve.py "$base" "$base_port" --quiet 2>/dev/null &
  else
    /usr/bin/python3 -m http.server "$base_port" --bind 127.0.0.1 --directory "$base" >/dev/null 2>&1 &
  fi
  servers+=($!)
  builds=("baseline=http://127.0.0.1:$base_port/=$base" "${builds[@]}")
fi
sleep 0.5
# serve.py compresses the files as it starts, as a host would have them ready.
sleep 3
# KOIKOI_MEASURE=tools/web/idle.cjs: the idle figures of the title and the table instead.
NODE_PATH=$root/build-web/node/node_modules node "${KOIKOI_MEASURE:-tools/web/measure.cjs}" "${builds[@]}"
