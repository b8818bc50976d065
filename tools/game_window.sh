# Sourced by the real-window checks.
#
# test_output NAME [FOLDER] sets `out`, the folder the check writes into:
# FOLDER when given, else $KOIKOI_TEST_PICTURES/NAME when that is set (to
# look at the screenshots afterwards), else a fresh temporary folder, which
# finish_output removes again when the check passed.
test_output() {
  local name=$1
  out_made=""
  if [ -n "${2:-}" ]; then
    out=$2
  elif [ -n "${KOIKOI_TEST_PICTURES:-}" ]; then
    out=$KOIKOI_TEST_PICTURES/$name
  else
    out=$(mktemp -d "${TMPDIR:-/tmp}/koikoi-$name.XXXXXX")
    out_made=1
  fi
  mkdir -p "$out"
}
# finish_output STATUS: the temporary folder goes after a pass and stays
# (and is named) after a failure.
finish_output() {
  if [ "$1" -eq 0 ] && [ -n "${out_made:-}" ]; then
    rm -rf "$out"
  elif [ "$1" -ne 0 ] && [ "$1" -ne 77 ]; then
    echo "the check's files are kept in $out" >&2
  fi
}

# start_xvfb OUT starts a virtual X server of its own (Xvfb picks a free
# display number and writes it to OUT/display, so several checks on one
# machine never share a server), sets `xvfb` to its process and exports
# DISPLAY; false when it does not come up.
start_xvfb() {
  local out=$1
  rm -f "$out/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 200); do [ -s "$out/display" ] && break; kill -0 "$xvfb" 2>/dev/null || return 1; sleep 0.05; done
  local display
  display=":$(tr -d '[:space:]' <"$out/display")"
  [ "$display" != ":" ] || return 1
  export DISPLAY=$display
  for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# xq COMMAND...: an X query or command about the game's window, tried again
# for a few seconds while it fails (a busy server, a window being mapped);
# the last try's error is shown.
xq() {
  for _ in $(seq 20); do
    "$@" 2>/dev/null && return 0
    sleep 0.25
  done
  "$@"
}

# game_window PID LOG prints the id of the game's window (titled Koi-Koi) that
# process opened.
# The game may replace its first window while it makes its renderer (SDL
# opens a window anew for an OpenGL one), so the search waits until the game
# has drawn its first frame (LOG, KOIKOI_LOG=debug), when the window is the
# one it keeps, and then until that window is mapped and viewable. Only that
# process's window counts: another build's game may show its own koikoi
# window on a display that was taken over. Waits up to 60 s, for a busy machine.
game_window() {
  local game=$1 log=$2 window=""
  for _ in $(seq 600); do
    kill -0 "$game" 2>/dev/null || { echo "the game exited before its window opened" >&2; return 1; }
    grep -q "first frame drawn" "$log" 2>/dev/null && break
    sleep 0.1
  done
  for _ in $(seq 300); do
    kill -0 "$game" 2>/dev/null || { echo "the game exited before its window opened" >&2; return 1; }
    window=$(xdotool search --all --onlyvisible --pid "$game" --name '^Koi-Koi$' 2>/dev/null | tail -n 1 || true)
    if [ -n "$window" ] && xwininfo -id "$window" 2>/dev/null | grep -q "Map State: IsViewable" &&
       xdotool getwindowgeometry "$window" >/dev/null 2>&1; then
      echo "$window"
      return 0
    fi
    sleep 0.1
  done
  echo "no viewable window named Koi-Koi appeared" >&2
  return 1
}

# An awk fragment for the window checks' tap points: with e (width / 1242) and
# f (height / 2208) set, it gives the title buttons' height bh and the first
# button's top and the step to the next for a stack of three (top3, step3) and
# of four (top4, step4). The buttons fill the room between the logo and the
# wave band on an upright screen no wider than 9:16, as the title lays them out.
title_stack_awk='
    room = 1638 * f - 816 * e; bh = 171 * e
    k = 3; ideal = 120 * e; gap = (room - k * bh) / (k + 1); if (gap < 24 * e) gap = 24 * e; if (gap > ideal) gap = ideal
    top3 = 200 * f + 786 * e + (room - k * bh - (k - 1) * gap) / 2; step3 = bh + gap
    k = 4; ideal = 80 * e; gap = (room - k * bh) / (k + 1); if (gap < 24 * e) gap = 24 * e; if (gap > ideal) gap = ideal
    top4 = 200 * f + 786 * e + (room - k * bh - (k - 1) * gap) / 2; step4 = bh + gap
'
