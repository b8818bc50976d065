#!/usr/bin/python3
"""What a frame costs the game's main thread while something moves, in a real
window under a private Xvfb: while the rules page is dragged up and down with
the mouse, and during the deal of the first round (from the tap on the dealer
card until the computer's first card lands). And whether the table waiting
for the player's card rests and wakes: the frames drawn in the 2 s before a
tap on its empty felt 26 s after the deal began (none: the endless loops have
come to rest), and the milliseconds from that tap to the next drawn frame.

The game writes one line per frame when KOIKOI_FRAME_TIMES names a file
(src/app/FrameTimes.h): the time of the frame, its update and drawing in
milliseconds, and whether it was drawn. This script cuts out the frames drawn
while the drag or the deal ran and prints, per scene, min / median / 95th
percentile / max of the frame cost over all runs, and the number of frames.

With --floor, the floor program redrawing every frame in the same window
(koikoi_floor --redraw, 6 s a run) is the last column: the least a frame
that moves costs on this machine and display, in the same run.

Usage:
  tools/frame_times.py --game build/koikoi [--game LABEL=OTHER/koikoi ...]
      [--floor build/bench/koikoi_floor] [--runs 3] [--size 1080x1920]
Needs Xvfb and xdotool.
"""
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from footprint import FONT, Xvfb, game_arguments, needs_x, stop  # noqa: E402
from footprint import games as labelled_games  # noqa: E402

DEAL_SECONDS = 6  # the deal and the computer's opening card, after the tap
REST_SECONDS = 26  # the deal, the computer's turn, and 6 s more: the loops rest


def window_of(proc, xvfb):
    out = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(proc.pid), "--name", "^(Koi-Koi|koikoi)$"],
                         env=xvfb.env(), capture_output=True, text=True, timeout=20).stdout.split()
    return out[-1] if out else None


def xdo(xvfb, *args):
    subprocess.run(["xdotool", *[str(a) for a in args]], env=xvfb.env(), check=False)


def drag_rules(xvfb, window, w, h):
    """Three slow drags up and down the page's left margin; returns (start, end) in monotonic s."""
    x = int(w * 0.06)
    start = time.monotonic()
    for direction in (1, -1, 1):
        top, bottom = int(h * 0.25), int(h * 0.75)
        y0, y1 = (bottom, top) if direction == 1 else (top, bottom)
        xdo(xvfb, "mousemove", "--window", window, x, y0, "mousedown", "1")
        for i in range(1, 31):
            xdo(xvfb, "mousemove", "--window", window, x, y0 + (y1 - y0) * i // 30)
            time.sleep(0.016)
        xdo(xvfb, "mouseup", "1")
    return start, time.monotonic()


def frames(game, xvfb, size, screen, extra, act):
    """Starts the game on `screen`, lets `act` drive it; returns act's result and the
    frames recorded, as (monotonic s, ms, drawn)."""
    times = os.path.join(TMP, "frames.txt")
    cmd = [game, "--size", size, "--prefs", os.path.join(TMP, "prefs.txt"), "--language", "en",
           "--screen", screen, *extra]
    env = dict(xvfb.env(), SDL_AUDIODRIVER="dummy", KOIKOI_FRAME_TIMES=times)
    proc = subprocess.Popen(cmd, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        window = window_of(proc, xvfb)
        if not window:
            raise RuntimeError(f"{game}: no window")
        time.sleep(3)  # first frame, fonts, and the fade in
        w, h = (int(v) for v in size.split("x"))
        acted = act(xvfb, window, w, h)
    finally:
        stop(proc)
    recorded = []
    with open(times) as f:
        for line in f:
            fields = line.split()
            if len(fields) == 4:
                recorded.append((float(fields[0]), float(fields[2]), fields[3] == "1"))
    return acted, recorded


def record(game, xvfb, size, screen, extra, act):
    """The costs of the frames drawn inside the (start, end) span act returns."""
    (start, end), recorded = frames(game, xvfb, size, screen, extra, act)
    return [ms for t, ms, drawn in recorded if drawn and start <= t <= end]


def tap_resting_table(xvfb, window, w, h):
    """Deals, waits until the loops rest, taps the felt between the field and the hand."""
    deal(xvfb, window, w, h)
    time.sleep(REST_SECONDS - DEAL_SECONDS)
    tapped = time.monotonic()
    xdo(xvfb, "mousemove", "--window", window, w // 2, int(h * 0.52), "click", "1")
    time.sleep(1)
    return tapped


def wake(game, xvfb, size):
    """(frames drawn in the 2 s before the tap, ms from the tap to the next drawn
    frame, frames drawn in the second after the tap)."""
    tapped, recorded = frames(game, xvfb, size, "table", ["--seed", "7"], tap_resting_table)
    before = sum(1 for t, _, drawn in recorded if drawn and tapped - 2 <= t < tapped)
    after = [t for t, _, drawn in recorded if drawn and tapped <= t < tapped + 1]
    return before, (1000 * (after[0] - tapped) if after else float("nan")), len(after)


def deal(xvfb, window, w, h):
    """Taps the left dealer card (the deal follows); the span is the next DEAL_SECONDS."""
    xdo(xvfb, "mousemove", "--window", window, int(w * 0.30), int(h * 0.44), "click", "1")
    start = time.monotonic()
    time.sleep(DEAL_SECONDS)
    return start, time.monotonic()


SCENES = [
    ("dragging the rules page", "rules", [], drag_rules),
    ("the deal", "table", ["--seed", "7"], deal),
]


def floor_frames(floor, game, xvfb, size):
    """The costs of the floor's frames over 6 s of redrawing, after 2 s to settle; it shows the
    title background of the game's assets."""
    times = os.path.join(TMP, "floor-frames.txt")
    picture = os.path.join(os.path.dirname(os.path.abspath(game)), "assets", "pictures", "title", "background.png")
    env = dict(xvfb.env(), KOIKOI_FRAME_TIMES=times)
    proc = subprocess.Popen([floor, picture, FONT, "--size", size, "--redraw"], env=env,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(2)
        start = time.monotonic()
        time.sleep(6)
        end = time.monotonic()
    finally:
        stop(proc)
    with open(times) as f:
        rows = [line.split() for line in f]
    return [float(r[2]) for r in rows if len(r) == 4 and start <= float(r[0]) <= end]


def summary(costs):
    if not costs:
        return "—"
    costs = sorted(costs)
    p95 = costs[min(len(costs) - 1, int(0.95 * len(costs)))]
    return f"{costs[0]:.1f} / {statistics.median(costs):.1f} / {p95:.1f} / {costs[-1]:.1f} ({len(costs)})"


def main():
    global TMP
    parser = game_arguments(__doc__, runs=3)
    parser.add_argument("--floor", help="path of koikoi_floor: a column of frames that redraw the floor's screen")
    args = parser.parse_args()
    needs_x("frame_times")
    games = labelled_games(args)
    w, h = (int(v) for v in args.size.split("x"))
    TMP = tempfile.mkdtemp(prefix="koikoi-frames-")
    xvfb = Xvfb(w, h)
    results = {(label, scene[0]): [] for label, _ in games for scene in SCENES}
    wakes = {label: [] for label, _ in games}
    floor = []
    try:
        for run in range(args.runs):
            for label, path in games:
                print(f"run {run + 1}/{args.runs}: {label}", file=sys.stderr, flush=True)
                for name, screen, extra, act in SCENES:
                    results[(label, name)] += record(path, xvfb, args.size, screen, extra, act)
                wakes[label].append(wake(path, xvfb, args.size))
            if args.floor:
                print(f"run {run + 1}/{args.runs}: floor", file=sys.stderr, flush=True)
                floor += floor_frames(args.floor, games[0][1], xvfb, args.size)
    finally:
        xvfb.close()
        shutil.rmtree(TMP, ignore_errors=True)
    print(f"\n{args.runs} runs at {args.size}; frame cost on the main thread (update + drawing + present), ms:"
          f" min / median / 95th percentile / max (frames drawn); load average {os.getloadavg()[0]:.1f}\n")
    floor_column = [summary(floor)] if args.floor else []
    print("| scene | " + " | ".join([label for label, _ in games] + (["floor redrawing"] if args.floor else []))
          + " |")
    print("|---" * (len(games) + 1 + len(floor_column)) + "|")
    for name, *_ in SCENES:
        print(f"| {name} | " + " | ".join([summary(results[(label, name)]) for label, _ in games] + floor_column)
              + " |")
    print("\nThe table waiting for your card, 26 s after the deal began: frames drawn in the 2 s before a tap"
          " on the felt / ms from the tap to the next frame drawn / frames drawn in the second after (per run)\n")
    for label, _ in games:
        print(f"- {label}: " + ", ".join(f"{n} / {ms:.0f} ms / {m}" for n, ms, m in wakes[label]))


if __name__ == "__main__":
    main()
