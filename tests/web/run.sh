#!/usr/bin/env bash
# The browser test: builds the page (tools/web.sh), serves it on a free local
# port as tools/web.sh serve does and plays it in headless Chromium as a phone,
# by touch only: a round and the four languages (tests/web/browser_flow.cjs),
# the page as an app (tests/web/app_flow.cjs), an update of the installed
# page (tests/web/update_flow.cjs, on a copy it serves itself), and the game
# open in two tabs at once (tests/web/two_tabs.cjs).
#   bash tests/web/run.sh [OUTDIR]    (screenshots in OUTDIR, default build-web/browser-test)
# Installs puppeteer-core from npm into build-web/node/ the first time. Where
# Chromium cannot start (no usable sandbox-less headless mode, say) it says so
# on one line and skips with status 0, as the real-window tests do without Xvfb.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
out=${1:-$root/build-web/browser-test}
node_dir=$root/build-web/node

bash tools/web.sh

if [ ! -d "$node_dir/node_modules/puppeteer-core" ]; then
  mkdir -p "$node_dir"
  # puppeteer-core downloads no browser; the test drives Debian's Chromium.
  (cd "$node_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error \
    --prefix . puppeteer-core@23 >/dev/null)
fi

chromium=${KOIKOI_CHROMIUM:-/usr/bin/chromium}
if ! probe=$(timeout 60 "$chromium" --headless=new --no-sandbox --disable-gpu --dump-dom about:blank 2>&1); then
  echo "browser test: SKIPPED: Chromium cannot start here: $(echo "$probe" | grep -v '^$' | tail -n 1)"
  exit 0
fi

port=$(/usr/bin/python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
/usr/bin/python3 tools/web/serve.py "$root/build-web" "$port" --quiet 2>/dev/null &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do
  /usr/bin/python3 -c "import urllib.request; urllib.request.urlopen('http://127.0.0.1:$port/index.html')" \
    2>/dev/null && break
  sleep 0.1
done

rm -rf "$out"
start=$(date +%s)
NODE_PATH=$node_dir/node_modules node tests/web/browser_flow.cjs "http://127.0.0.1:$port/" "$out"
NODE_PATH=$node_dir/node_modules node tests/web/app_flow.cjs "http://127.0.0.1:$port/" "$out"
NODE_PATH=$node_dir/node_modules node tests/web/update_flow.cjs "$root/build-web" "$out"
NODE_PATH=$node_dir/node_modules node tests/web/two_tabs.cjs "http://127.0.0.1:$port/" "$out"
echo "browser test: passed in $(( $(date +%s) - start )) s; screenshots in $out"
