#!/usr/bin/env bash
# End-to-end check of the real window: starts a virtual X server, runs the
# koikoi binary in a window on the engine check screen, and checks that
#   - the window opens in portrait and draws something (screenshot of the root window),
#   - a mouse click arrives in the game as a touch at the clicked point,
#   - Escape (the back key) quits the game with status 0.
# Usage: tools/xvfb_check.sh KOIKOI_BINARY [OUTPUT_FOLDER]
# Without OUTPUT_FOLDER the screenshots go to $KOIKOI_TEST_PICTURES/xvfb_check,
# else to a temporary folder removed after a pass (tools/game_window.sh).
# Exits 77 (skipped) when Xvfb, xdotool, xwininfo or ImageMagick is not installed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/game_window.sh"

binary=${1:?usage: xvfb_check.sh KOIKOI_BINARY [OUTPUT_FOLDER]}
test_output xvfb_check "${2:-}"
rm -f "$out/display" "$out/game.log"

for tool in Xvfb xdotool xwininfo /usr/bin/import /usr/bin/convert; do
  command -v "$tool" >/dev/null || { echo "xvfb_check: $tool is not installed; skipping"; exit 77; }
done

fail() { echo "xvfb_check: FAIL: $*" >&2; [ -f "$out/game.log" ] && sed 's/^/  game: /' "$out/game.log" >&2; exit 1; }

xvfb=""
game=""
cleanup() {
  local status=$?
  [ -n "$game" ] && kill "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  finish_output "$status"
}
trap cleanup EXIT
start_xvfb "$out" || fail "Xvfb did not start"

SDL_AUDIODRIVER=dummy KOIKOI_LOG=debug "$binary" --screen engine --prefs "$out/prefs.txt" >"$out/game.log" 2>&1 &
game=$!

window=$(game_window "$game" "$out/game.log") || fail "the game's window did not open"
sleep 1  # let it draw a few frames

eval "$(xq xdotool getwindowgeometry --shell "$window")"
echo "xvfb_check: window $WIDTH x $HEIGHT at $X,$Y"
[ "$HEIGHT" -gt "$WIDTH" ] || fail "the window is not portrait ($WIDTH x $HEIGHT)"
# The window shows the game's icon: its first two numbers are width and height.
if command -v xprop >/dev/null; then
  icon=$(xq xprop -id "$window" -notype -f _NET_WM_ICON 32c ' $0 $1' _NET_WM_ICON || true)
  [ "$icon" = "_NET_WM_ICON 512 512" ] || fail "the window has no 512 x 512 icon (xprop: ${icon:-nothing})"
fi

xq /usr/bin/import -window root "$out/window.png"
spread=$(/usr/bin/convert "$out/window.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage -colorspace Gray \
  -format '%[fx:standard_deviation]' info:)
awk -v s="$spread" 'BEGIN { exit !(s > 0.02) }' || fail "the window shows a plain colour (spread $spread)"

# A click a third of the way across and down the window.
cx=$((WIDTH / 3)); cy=$((HEIGHT / 3))
xq xdotool mousemove --window "$window" "$cx" "$cy"
xdotool click 1
for _ in $(seq 50); do grep -q "touch Began at ($cx, $cy)" "$out/game.log" && break; sleep 0.1; done
grep -q "touch Began at ($cx, $cy)" "$out/game.log" || fail "the click at ($cx, $cy) did not arrive as a touch"
grep -q "touch Ended at ($cx, $cy)" "$out/game.log" || fail "the click's release did not arrive"
sleep 0.3
xq /usr/bin/import -window root "$out/clicked.png"

xdotool windowfocus --sync "$window" 2>/dev/null || true
xdotool key Escape
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "Escape did not quit the game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "xvfb_check: ok$([ -n "$out_made" ] || echo " (screenshots in $out)")"
