# Sourced by the real-window checks. game_window PID prints the id of the koikoi
# visible window that process opened, waiting up to 10 s for it. Only that process's
# window counts: another build's game may show its own koikoi window on a
# display that was taken over.
game_window() {
  local game=$1 window=""
  for _ in $(seq 100); do
    # Only a mapped window counts, and only once its geometry can be read:
    # while the window manager-less X server maps SDL's window, a search can
    # meet a window that is gone a moment later (BadWindow).
    window=$(xdotool search --all --onlyvisible --pid "$game" --name '^koikoi' 2>/dev/null | tail -n 1 || true)
    if [ -n "$window" ] && xdotool getwindowgeometry "$window" >/dev/null 2>&1; then
      echo "$window"
      return 0
    fi
    kill -0 "$game" 2>/dev/null || { echo "the game exited before its window opened" >&2; return 1; }
    sleep 0.1
  done
  echo "no visible window named koikoi appeared" >&2
  return 1
}
