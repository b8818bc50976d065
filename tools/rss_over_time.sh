#!/usr/bin/env bash
# Reports the resident memory of an autoplayed window session over time, to
# see whether a long session levels off. Starts its own virtual X server
# (unless DISPLAY is set), runs the game in a window with --autoplay (it plays
# rematches for as long as it runs) and prints one line every INTERVAL
# seconds: wall-clock minutes, RSS in MB, and the growth since the previous line.
# Usage: tools/rss_over_time.sh KOIKOI_BINARY MINUTES [INTERVAL_SECONDS] [-- EXTRA_GAME_OPTIONS...]
# Example: tools/rss_over_time.sh build/koikoi 120 60 > rss.txt
#          tools/rss_over_time.sh build/koikoi 10 10 -- --fast   (game time as fast as it goes)
set -euo pipefail

binary=${1:?usage: rss_over_time.sh KOIKOI_BINARY MINUTES [INTERVAL_SECONDS] [-- GAME_OPTIONS...]}
minutes=${2:?usage: rss_over_time.sh KOIKOI_BINARY MINUTES [INTERVAL_SECONDS]}
interval=${3:-60}
shift $(( $# < 3 ? $# : 3 ))
[ "${1:-}" = "--" ] && shift
work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

if [ -z "${DISPLAY:-}" ]; then
  command -v Xvfb >/dev/null || { echo "rss_over_time: no DISPLAY and no Xvfb" >&2; exit 1; }
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"
fi

SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy} "$binary" --autoplay --prefs "$work/prefs.txt" "$@" \
  >"$work/game.log" 2>&1 &
game=$!

rss_mb() { awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$game/status" 2>/dev/null; }

echo "# minutes rss_mb growth_mb   ($binary --autoplay $*)"
start=$(date +%s)
previous=""
end=$(( start + minutes * 60 ))
while :; do
  kill -0 "$game" 2>/dev/null || { echo "rss_over_time: the game exited" >&2; sed 's/^/  game: /' "$work/game.log" | tail -5 >&2; exit 1; }
  now=$(date +%s)
  rss=$(rss_mb)
  growth=$([ -n "$previous" ] && awk -v a="$rss" -v b="$previous" 'BEGIN { printf "%+.1f", a - b }' || echo "")
  awk -v t=$(( now - start )) -v r="$rss" -v g="$growth" 'BEGIN { printf "%7.1f %8s %s\n", t / 60, r, g }'
  previous=$rss
  [ "$now" -ge "$end" ] && break
  sleep "$interval"
done
