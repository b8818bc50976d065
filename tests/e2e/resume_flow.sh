#!/usr/bin/env bash
# A match survives a kill, in the real window under a virtual X server:
# title → Play → the dealer pick → two of the player's turns played by
# clicks (raise a hand card and play it, or one click held through the
# computer's move) → once the table waits for the third,
# a screenshot and kill -9 → the game again: the title shows Continue →
# Continue → the table shows the same cards in the same places (the hands,
# the table and the captured piles with their plates compared, the clock's
# strip left out) → the in-game menu's way to the title → nothing is left
# to continue → Escape and yes quit with status 0.
# Usage: tests/e2e/resume_flow.sh KOIKOI_BINARY [OUTPUT_FOLDER]
# Without OUTPUT_FOLDER the screenshots go to $KOIKOI_TEST_PICTURES/resume_flow,
# else to a temporary folder removed after a pass (tools/game_window.sh).
# Exits 77 (skipped) when Xvfb, xdotool, xwininfo or ImageMagick is not installed.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../tools/game_window.sh"

binary=${1:?usage: resume_flow.sh KOIKOI_BINARY [OUTPUT_FOLDER]}
test_output resume_flow "${2:-}"
rm -f "$out"/*.png "$out"/*.log "$out"/*.jsonl "$out"/prefs.txt*

for tool in Xvfb xdotool xwininfo /usr/bin/import /usr/bin/convert /usr/bin/compare; do
  command -v "$tool" >/dev/null || { echo "resume_flow: $tool is not installed; skipping"; exit 77; }
done

log=$out/game1.log
fail() { echo "resume_flow: FAIL: $*" >&2; [ -f "$log" ] && tail -n 30 "$log" | sed 's/^/  game: /' >&2; exit 1; }

xvfb=""
game=""
cleanup() {
  local status=$?
  [ -n "$game" ] && kill -9 "$game" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
  finish_output "$status"
}
trap cleanup EXIT
start_xvfb "$out" || fail "Xvfb did not start"

launch() {  # launch LOG ARGS…: the game in a window of the reference shape
  log=$1
  shift
  SDL_AUDIODRIVER=dummy KOIKOI_LOG=debug "$binary" --language en --size 540x960 \
    --prefs "$out/prefs.txt" "$@" >"$log" 2>&1 &
  game=$!
  window=$(game_window "$game" "$log") || fail "the game's window did not open"
  eval "$(xq xdotool getwindowgeometry --shell "$window")"
}

# Points of the layout, from the 1242 × 2208 reference: e scales widths, f heights.
point() {  # point NAME → "x y" in window pixels
  awk -v w="$WIDTH" -v h="$HEIGHT" -v n="$1" 'BEGIN {
    e = w / 1242; f = h / 2208
    '"$title_stack_awk"'
    if (n == "start")    { x = w / 2; y = top3 + bh / 2 }
    if (n == "continue") { x = w / 2; y = top4 + bh / 2 }
    if (n == "dealer")   { x = 0.305 * w; y = 0.448 * h }   # the left card of the dealer pick
    if (n == "hand")     { x = w / 2; y = 0.833 * h }       # on a hand card while any are left
    if (n == "raised")   { x = w / 2; y = 0.807 * h }       # the same card, raised
    if (n == "lower")    { x = w / 2; y = 0.5 * h }         # an empty stretch of the table
    if (n == "menuQuit") { x = w / 2; y = h / 2 - 360 * e + 285 * e + 75 * e }
    if (n == "yes")      { x = w / 2 - 230 * e; y = h / 2 - 40 * e + 320 * e - 120 * e }
    printf "%d %d", x, y }'
}
click() { read -r cx cy <<<"$(point "$1")"; xq xdotool mousemove --window "$window" "$cx" "$cy"; xdotool click 1; }
key() { xdotool windowfocus --sync "$window" 2>/dev/null || true; xdotool key "$1"; }
shot() { xq /usr/bin/import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/$1.png"; }

wait_for() {  # wait_for TEXT BEFORE [SECONDS]: the game logged it more than BEFORE times
  local text=$1 before=$2 tenths=$((${3:-20} * 10))
  for _ in $(seq "$tenths"); do
    [ "$(grep -c -- "$text" "$log" || true)" -gt "$before" ] && return 0
    sleep 0.1
  done
  fail "waited in vain for \"$text\""
}
events() { grep -c -- "$1" "$out/events.jsonl" || true; }
# The table waits for the player's card: the last move was the computer's
# draw, or the player deals the round's first card.
player_to_play() {
  local last
  last=$(tail -n 1 "$out/events.jsonl" 2>/dev/null || true)
  [[ $last == *'"event":"draw","player":1'* ]] || [[ $last == *'"event":"deal"'*'"dealer":0'* ]]
}
wait_player() {
  for _ in $(seq 200); do player_to_play && return 0; sleep 0.1; done
  fail "the table never waited for the player's card; last event: $(tail -n 1 "$out/events.jsonl" | cut -c1-120)"
}

# The first run: a match of seed 5 against Easy, two turns, then killed.
launch "$out/game1.log" --seed 5 --set computer_level=0 --log "$out/events.jsonl"
wait_for "first frame drawn" 0; sleep 1.3
shot title
n=0; click start; wait_for "screen shown: table" "$n"; sleep 3
click dealer
for turn in 1 2; do
  wait_player; sleep 1.5
  played=$(events '"event":"play","player":0')
  more() { [ "$(events '"event":"play","player":0')" -gt "$played" ]; }
  # A click while the computer's move is still shown raises the card and
  # plays it as the player's turn begins; on the player's turn it raises
  # the card, and a second click plays it.
  click hand
  for _ in $(seq 80); do more && break; sleep 0.1; done
  if ! more; then
    click raised
    for _ in $(seq 30); do more && break; sleep 0.1; done
  fi
  more || fail "turn $turn: the clicks did not play a card"
done
wait_player; sleep 3.5  # the computer's cards come to rest and the turn's words (1.2 s) are gone
[ -f "$out/prefs.txt.match" ] || fail "no match was saved while the table waits for the player"
shot before-kill
kill -9 "$game"; wait "$game" 2>/dev/null || true; game=""

# The second run: Continue, and the same table.
launch "$out/game2.log"
wait_for "first frame drawn" 0; sleep 1.3
shot title-continue
diff=$(/usr/bin/compare -metric AE "$out/title.png" "$out/title-continue.png" null: 2>&1 || true)
[ "${diff%% *}" -gt 1000 ] 2>/dev/null || fail "the title looks as it did without a saved match"
click continue; wait_for "screen shown: table" 0; sleep 3
shot after-continue
# The hands, the table and the captured piles: all below the clock's strip.
# A fuzz of 20% passes the hint's glow, which pulses; a card out of place,
# or a plate missing, differs by thousands of pixels.
top=$((HEIGHT * 100 / 960))
area="${WIDTH}x$((HEIGHT - top))+0+$top"
limit=$((WIDTH * (HEIGHT - top) * 4 / 1000))
for f in before-kill after-continue; do convert "$out/$f.png" -crop "$area" +repage "$out/$f-cards.png"; done
diff=$(/usr/bin/compare -metric AE -fuzz 20% "$out/before-kill-cards.png" "$out/after-continue-cards.png" \
  "$out/cards-diff.png" 2>&1 || true)
echo "resume_flow: ${diff%% *} of $((WIDTH * (HEIGHT - top))) pixels of the cards' area differ (limit $limit)"
[ "${diff%% *}" -le "$limit" ] 2>/dev/null || fail "the continued table differs from the one killed (see $out/cards-diff.png)"

# Left through the menu: nothing to continue.
key Escape; sleep 0.6
click menuQuit; sleep 0.6
n=$(grep -c "screen shown: title" "$log" || true); click yes; wait_for "screen shown: title" "$n"; sleep 1.3
[ -f "$out/prefs.txt.match" ] && fail "a match left through the menu is still saved"
shot title-after-leaving
diff=$(/usr/bin/compare -metric AE "$out/title.png" "$out/title-after-leaving.png" null: 2>&1 || true)
[ "${diff%% *}" -lt 20000 ] 2>/dev/null || fail "the title still offers Continue after the match was left ($diff pixels differ)"
key Escape; sleep 0.6; click yes
for _ in $(seq 50); do kill -0 "$game" 2>/dev/null || break; sleep 0.1; done
status=0
wait "$game" || status=$?
game=""
[ "$status" -eq 0 ] || fail "the game exited with status $status"
echo "resume_flow: ok$([ -n "$out_made" ] || echo " (screenshots in $out)")"
