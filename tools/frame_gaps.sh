#!/usr/bin/env bash
# How long the table's frames wait while the computer thinks: plays the table
# with --autoplay in real time for SECONDS at each strength given (default
# Hard and Master), headless and in a real window under its own virtual X
# server, and prints the dearest frame (update and drawing) and the longest
# gap between the starts of two frames that the game's debug log reports at
# its end. A gap far above 1/60 s is a stall a player sees.
# Usage: tools/frame_gaps.sh KOIKOI_BINARY [SECONDS] [LEVEL ...]
# Example: tools/frame_gaps.sh build/koikoi 120 2 3
set -euo pipefail

binary=${1:?usage: frame_gaps.sh KOIKOI_BINARY [SECONDS] [LEVEL ...]}
seconds=${2:-60}
shift $(( $# < 2 ? $# : 2 ))
levels=("$@")
[ ${#levels[@]} -gt 0 ] || levels=(2 3)
work=$(mktemp -d)
xvfb=""
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

window=""
if command -v Xvfb >/dev/null; then
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.05; done
  [ -s "$work/display" ] && window=":$(tr -d '[:space:]' <"$work/display")"
fi

# run LABEL LEVEL [GAME_OPTIONS...]: one timed session, one line of figures.
run() {
  local label=$1 level=$2
  shift 2
  rm -f "$work/prefs.txt"
  SDL_AUDIODRIVER=dummy KOIKOI_LOG=debug timeout -s TERM "$seconds" "$binary" --screen table \
    --autoplay --prefs "$work/prefs.txt" --set "computer_level=$level" "$@" >"$work/game.log" 2>&1 || true
  local line rounds
  line=$(grep 'the dearest frame took' "$work/game.log" | tail -n 1 || true)
  rounds=$(grep -c 'round = ' "$work/game.log" || true)
  if [ -z "$line" ]; then
    echo "$label level $level: no frame figures in the log" >&2
    return
  fi
  awk -v label="$label" -v level="$level" -v rounds="$rounds" -v line="$line" 'BEGIN {
    match(line, /took [0-9.e+-]+/); dearest = substr(line, RSTART + 5, RLENGTH - 5)
    match(line, /was [0-9.e+-]+/); gap = substr(line, RSTART + 4, RLENGTH - 4)
    printf "%-9s level %s  rounds %3d  dearest frame %7.1f ms  longest gap %7.1f ms\n", label, level, rounds, dearest, gap }'
}

for level in "${levels[@]}"; do
  run headless "$level" --headless
  if [ -n "$window" ]; then
    DISPLAY=$window run window "$level" --size 720x1280
  fi
done
