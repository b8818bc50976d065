# Sourced by the real-window checks. game_window PID prints the id of the koikoi
# window that process opened, waiting up to 10 s for it. Only that process's
# window counts: another build's game may show its own koikoi window on a
# display that was taken over.
game_window() {
  local game=$1 window=""
  for _ in $(seq 100); do
    window=$(xdotool search --all --pid "$game" --name '^koikoi' 2>/dev/null | head -n 1 || true)
    if [ -n "$window" ]; then echo "$window"; return 0; fi
    kill -0 "$game" 2>/dev/null || { echo "the game exited before its window opened" >&2; return 1; }
    sleep 0.1
  done
  echo "no window named koikoi appeared" >&2
  return 1
}
