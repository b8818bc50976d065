#!/usr/bin/env bash
# How long Master keeps a player waiting at the table (not a test: a report):
#   bash tools/decision_times.sh native ROUNDS SEED...   the desktop build, headless
#   bash tools/decision_times.sh web ROUNDS SEED...      the browser build in Chromium
# Each seed is one match of ROUNDS (3, 6 or 12) against Master on the real
# table (the computer seat, its search sliced over frames), the player's side
# played by the autoplay. The game's debug log names each search; the summary
# gives the median, the 90th percentile and the worst of the search time, the
# frames, the wait and the deals (tools/decision_times.py).
# native runs with --fast (frames follow each other at once), so its wait is
# also given at 60 frames a second; the page runs in real time.
# Build first: cmake --build build (native), bash tools/web.sh (web).
set -euo pipefail
cd "$(dirname "$0")/.."
mode=${1:-}
rounds=${2:-}
shift 2 || true
[ "$#" -gt 0 ] || { echo "usage: bash tools/decision_times.sh native|web 3|6|12 SEED..." >&2; exit 2; }
case $rounds in 3) months=0 ;; 6) months=1 ;; 12) months=2 ;; *) echo "ROUNDS: 3, 6 or 12" >&2; exit 2 ;; esac
log=$(mktemp /tmp/koikoi-decisions-XXXXXX.log)
trap 'rm -f "$log"' EXIT
case $mode in
  native)
    for seed in "$@"; do
      KOIKOI_LOG=debug SDL_AUDIODRIVER=dummy "${KOIKOI_BUILD_DIR:-build}/koikoi" --headless --autoplay --fast \
        --screen table --seed "$seed" --set computer_level=3 --set select_month="$months" 2>>"$log" >/dev/null
    done
    python3 tools/decision_times.py 16.667 <"$log" ;;
  web)
    dir=${KOIKOI_WEB_DIR:-build-web}
    port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
    python3 tools/web/serve.py "$dir" "$port" --quiet 2>/dev/null &
    server=$!
    trap 'kill "$server" 2>/dev/null || true; rm -f "$log"' EXIT
    sleep 3  # serve.py compresses the files as it starts
    node tools/web/decision_times.cjs "http://127.0.0.1:$port/index.html" "$rounds" "$@" >"$log"
    python3 tools/decision_times.py <"$log" ;;
  *) echo "usage: bash tools/decision_times.sh native|web 3|6|12 SEED..." >&2; exit 2 ;;
esac
