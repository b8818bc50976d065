# Sourced by the real-window checks. start_xvfb OUT starts a virtual X server
# of its own (Xvfb picks a free display number and writes it to OUT/display,
# so several checks on one machine never share a server), sets `xvfb` to its
# process and exports DISPLAY; false when it does not come up.
start_xvfb() {
  local out=$1
  rm -f "$out/display"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$out/display" >"$out/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do [ -s "$out/display" ] && break; sleep 0.05; done
  local display
  display=":$(tr -d '[:space:]' <"$out/display")"
  [ "$display" != ":" ] || return 1
  export DISPLAY=$display
  for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
  return 1
}

# game_window PID prints the id of the game's (titled Koi-Koi)
# visible window that process opened, waiting up to 10 s for it. Only that process's
# window counts: another build's game may show its own koikoi window on a
# display that was taken over.
game_window() {
  local game=$1 window=""
  for _ in $(seq 100); do
    # Only a mapped window counts, and only once its geometry can be read:
    # while the window manager-less X server maps SDL's window, a search can
    # meet a window that is gone a moment later (BadWindow).
    window=$(xdotool search --all --onlyvisible --pid "$game" --name '^Koi-Koi$' 2>/dev/null | tail -n 1 || true)
    if [ -n "$window" ] && xdotool getwindowgeometry "$window" >/dev/null 2>&1; then
      echo "$window"
      return 0
    fi
    kill -0 "$game" 2>/dev/null || { echo "the game exited before its window opened" >&2; return 1; }
    sleep 0.1
  done
  echo "no visible window named Koi-Koi appeared" >&2
  return 1
}
