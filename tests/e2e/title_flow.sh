#!/usr/bin/env bash
# End-to-end run of the real binary in a real window under a virtual X
# server, driven by mouse clicks and the Escape key like a player:
#   title → rules (dragged up, then wheeled on, over the page's empty left
#   margin) → Escape → settings → back button → statistics (dragged and
#   wheeled the same way) → back button → table, where --autoplay plays the
#   player's cards until a round ends → Escape (in-game menu) → "back to
#   title" → "leave" → statistics (the round
#   is counted) → back → Escape (quit dialog) → "yes" quits with status 0,
#   and the preference file holds the round.
# Each step waits for the screen change in the game's debug log and takes a
# screenshot of the window; consecutive screenshots must differ.
# Usage: tests/e2e/title_flow.sh KOIKOI_BINARY [OUTPUT_FOLDER]
# Without OUTPUT_FOLDER the screenshots go to $KOIKOI_TEST_PICTURES/title_flow,
# else to a temporary folder removed after a pass (tools/game_window.sh).
# Exits 77 (skipped) when Xvfb, xdotool, xwininfo or ImageMagick is not installed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/game_window.sh"

binary=${1:?usage: title_flow.sh KOIKOI_BINARY [OUTPUT_FOLDER]}
test_output title_flow "${2:-}"
rm -f "$out"/*.png "$out/game.log" "$out"/prefs.txt*

for tool in Xvfb xdotool xwininfo /usr/bin/import /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "title_flow: $tool is not installed; skipping"; exit 77; }
done

fail() { echo "title_flow: FAIL: $*" >&2; [ -f "$out/game.log" ] && tail -n 30 "$out/game.log" | sed 's/^/  game: /' >&2; exit 1; }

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

SDL_AUDIODRIVER=dummy KOIKOI_LOG=debug "$binary" --language en --autoplay --prefs "$out/prefs.txt" >"$out/game.log" 2>&1 &
game=$!
window=$(game_window "$game" "$out/game.log") || fail "the game's window did not open"
sleep 1
eval "$(xq xdotool getwindowgeometry --shell "$window")"
echo "title_flow: window $WIDTH x $HEIGHT"

# Points of the layout, from the 1242 × 2208 reference: e scales widths, f heights.
point() {  # point NAME → "x y" in window pixels
  awk -v w="$WIDTH" -v h="$HEIGHT" -v n="$1" 'BEGIN {
    e = w / 1242; f = h / 2208
    '"$title_stack_awk"'
    if (n == "start")   { x = w / 2; y = top3 + bh / 2 }
    if (n == "records") { x = w / 2; y = top3 + step3 + bh / 2 }
    if (n == "rules")   { x = w / 2; y = top3 + 2 * step3 + bh / 2 }
    if (n == "setting") { x = w - 110.5 * e; y = 112 * e }
    if (n == "back")    { x = 102 * e; y = 122 * e }
    if (n == "menuQuit") { x = w / 2; y = h / 2 - 360 * e + 285 * e + 75 * e }
    if (n == "yes")     { x = w / 2 - 230 * e; y = h / 2 - 40 * e + 320 * e - 120 * e }
    printf "%d %d", x, y }'
}

step=0
shot() {  # shot NAME: screenshot of the window, different from the last one
  step=$((step + 1))
  local file
  file=$(printf '%s/%02d-%s.png' "$out" "$step" "$1")
  xq /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$file"
  if [ -n "${last:-}" ]; then
    local diff
    diff=$(/usr/bin/compare -metric AE "$last" "$file" null: 2>&1 || true)
    [ "${diff%% *}" -gt 1000 ] 2>/dev/null || fail "screen $1 looks the same as the one before ($diff pixels differ)"
  fi
  last=$file
}

wait_for() {  # wait_for TEXT BEFORE [SECONDS]: the game logged it more than BEFORE times
  local text=$1 before=$2 tenths=$((${3:-20} * 10))
  for _ in $(seq "$tenths"); do
    [ "$(grep -c -- "$text" "$out/game.log" || true)" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "waited in vain for \"$text\""
}
shown() { grep -c -- "screen shown: $1" "$out/game.log" || true; }

click() { read -r cx cy <<<"$(point "$1")"; xq xdotool mousemove --window "$window" "$cx" "$cy"; xdotool click 1; }
# A finger drag up by a quarter of the window, then wheel turns towards the
# bottom, both over the left margin of a list page, where nothing takes a tap.
margin_x() { echo $((WIDTH / 20)); }
drag_up() {
  local x y i
  x=$(margin_x); y=$((HEIGHT * 2 / 3))
  xq xdotool mousemove --window "$window" "$x" "$y"
  xdotool mousedown 1
  for i in $(seq 1 10); do xq xdotool mousemove --window "$window" "$x" $((y - i * HEIGHT / 40)); sleep 0.03; done
  xdotool mouseup 1
  sleep 2  # the page glides to rest
}
wheel_down() {
  xq xdotool mousemove --window "$window" "$(margin_x)" $((HEIGHT / 2))
  xdotool click --repeat 4 --delay 50 5
  sleep 1
}
key() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key "$1"; }
settle() { sleep 1.3; }  # a fade out and in

# On a busy machine the first frame (fonts, pictures) can take seconds after
# the window opens; clicks before it would land on nothing.
wait_for "first frame drawn" 0; settle
shot title
n=$(shown rules); click rules; wait_for "screen shown: rules" "$n"; settle; shot rules
drag_up; shot rules-dragged
wheel_down; shot rules-wheeled
n=$(shown title); key Escape; wait_for "screen shown: title" "$n"; settle; shot title-again
n=$(shown settings); click setting; wait_for "screen shown: settings" "$n"; settle; shot settings
n=$(shown title); click back; wait_for "screen shown: title" "$n"; settle; shot title-from-settings
n=$(shown records); click records; wait_for "screen shown: records" "$n"; settle; shot records
drag_up; shot records-dragged
wheel_down; shot records-wheeled
n=$(shown title); click back; wait_for "screen shown: title" "$n"; settle; shot title-from-records
n=$(shown table); click start; wait_for "screen shown: table" "$n"; settle; sleep 1; shot table
wait_for "and gameCount = 1" 0 120; sleep 1; shot round-over
key Escape; sleep 0.6; shot table-menu
click menuQuit; sleep 0.6; shot leave-question
n=$(shown title); click yes; wait_for "screen shown: title" "$n"; settle; shot title-from-table
n=$(shown records); click records; wait_for "screen shown: records" "$n"; settle; shot records-after-round
n=$(shown title); click back; wait_for "screen shown: title" "$n"; settle; shot title-again
key Escape; sleep 0.6; shot quit-dialog
click yes
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
kill -0 "$game" 2>/dev/null && fail "the quit dialog's yes did not end the game"
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"
rounds=$(sed -n 's/^game_count=//p' "$out/prefs.txt" | head -n 1)
[ "${rounds:-0}" -ge 1 ] 2>/dev/null || fail "the preference file does not hold the round played (game_count=${rounds:-none})"
echo "title_flow: ok ($step screenshots$([ -n "$out_made" ] || echo " in $out"))"
