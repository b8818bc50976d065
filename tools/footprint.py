#!/usr/bin/python3
"""Start-up, idle cost and memory of the game beside the floor program.

Runs every figure several times, alternating the programs so that a busy
machine weighs on all of them alike, and prints min / median per column:

  - CPU % of one core while the title sits idle and while the table waits for
    the player, in a real window under a private Xvfb: on the dealer choice
    (nothing moves), on the player's first turn (the playable cards'
    highlights breathe, an endless animation, so frames keep being drawn;
    the floor's column there is the floor redrawing every frame, the least a
    moving screen costs) and 10 s into that turn (the endless loops have come
    to rest);
  - launch -> first frame (from the start of main, as both programs log it)
    in the window and headless (a screenshot run at game time 0);
  - peak RSS of a title session in the window and headless (through its
    first drawn frame, a screenshot run, as the floor's), of the waiting
    table in the window, of a whole 12-round computer match (headless,
    virtual time: nothing is drawn, so no picture is decoded), of 20 s of
    computer play at full speed in the window (every picture drawn) and of a
    whole 3-round computer match at real speed in the window (what a player's
    match holds; 205 s, so only in the first --real-match-runs runs).

Usage:
  tools/footprint.py --game build/koikoi --floor build/bench/koikoi_floor \\
      [--game OTHER_BUILD/koikoi ...] [--runs 5] [--size 1080x1920] [--real-match-runs 1]

Each --game is a column (name it with LABEL=PATH, e.g. main=/tmp/main/koikoi);
the floor is the last. Needs Xvfb (xvfb package) and xdotool.
"""
import argparse
import os
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

FONT = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
FIRST_FRAME = re.compile(r"first frame (?:drawn )?([0-9.]+) ms after launch")
TICKS = os.sysconf("SC_CLK_TCK")


def cpu_seconds(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / TICKS  # utime + stime, all threads


def peak_rss_mib(pid):
    with open(f"/proc/{pid}/status") as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1]) / 1024
    return float("nan")


def stop(proc):
    """SIGTERM, then SIGKILL after 3 s; returns the exit status."""
    if proc.poll() is None:
        proc.send_signal(signal.SIGTERM)
        try:
            proc.wait(3)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.wait()
    return proc.returncode


class Xvfb:
    def __init__(self, width, height):
        read, write = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", f"{width + 100}x{height + 100}x24", "-nolisten", "tcp"],
            pass_fds=[write], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as f:
            self.display = ":" + f.readline().strip()
        for _ in range(50):
            if subprocess.run(["xdotool", "getdisplaygeometry"], env=self.env(), capture_output=True).returncode == 0:
                return
            time.sleep(0.1)
        raise RuntimeError("Xvfb did not start")

    def env(self):
        return dict(os.environ, DISPLAY=self.display)

    def close(self):
        self.proc.terminate()
        self.proc.wait()


class Program:
    """A column: the game, or the floor (which has no table and no match)."""

    def __init__(self, label, path, floor=False):
        self.label, self.path, self.floor = label, path, floor
        self.assets = None
        if not floor:
            self.assets = os.path.join(os.path.dirname(os.path.abspath(path)), "assets")

    def command(self, size, headless=False, screen=None, extra=()):
        if self.floor:
            picture = os.path.join(ASSETS, "pictures", "title", "background.png")
            cmd = [self.path, picture, FONT, "--size", size]
            return cmd + (["--headless"] if headless else []) + list(extra)
        cmd = [self.path, "--size", size, "--prefs", os.path.join(TMP, "prefs.txt"), "--language", "en"]
        if headless:
            cmd.append("--headless")
        if screen:
            cmd += ["--screen", screen]
        return cmd + list(extra)


def env_for(base):
    return dict(base, SDL_AUDIODRIVER="dummy", KOIKOI_LOG="debug")


def first_frame_ms(output):
    m = FIRST_FRAME.search(output)
    return float(m.group(1)) if m else float("nan")


def window_run(program, xvfb, size, screen, settle, sample, tap=None, extra=(), later=()):
    """Idle CPU % and peak RSS of a window left alone after `settle` s.

    `later` lists further (settle, sample) windows, each counted from the end
    of the one before, measured in the same run; their CPU % come after the
    first in the returned list."""
    log = open(os.path.join(TMP, "window.log"), "w+")
    proc = subprocess.Popen(program.command(size, screen=screen, extra=extra), env=env_for(xvfb.env()),
                            stdout=log, stderr=subprocess.STDOUT)
    cpus = []
    try:
        if tap and not program.floor:
            time.sleep(tap[0])
            w, h = (int(v) for v in size.split("x"))
            window = subprocess.run(["xdotool", "search", "--sync", "--pid", str(proc.pid), "--name", "^(Koi-Koi|koikoi)$"],
                                    env=xvfb.env(), capture_output=True, text=True).stdout.split()
            if window:
                subprocess.run(["xdotool", "mousemove", "--window", window[0], str(int(w * tap[1])),
                                str(int(h * tap[2])), "click", "1"], env=xvfb.env())
        for wait, length in [(settle, sample)] + list(later):
            time.sleep(wait)
            before, t0 = cpu_seconds(proc.pid), time.monotonic()
            time.sleep(length)
            cpus.append(100 * (cpu_seconds(proc.pid) - before) / (time.monotonic() - t0))
        rss = peak_rss_mib(proc.pid)
    finally:
        stop(proc)
    log.seek(0)
    return (cpus if later else cpus[0]), rss, first_frame_ms(log.read())


def headless_first_frame(program, size):
    shot = os.path.join(TMP, "shot.png")
    extra = ["--screenshot", shot] + ([] if program.floor else ["--at", "0"])
    out = subprocess.run(program.command(size, headless=True, screen=None if program.floor else "title", extra=extra),
                         env=env_for(os.environ), capture_output=True, text=True)
    return first_frame_ms(out.stdout + out.stderr)


def headless_title_rss(program, size):
    """Peak RSS of a headless run through its first drawn frame: a headless
    game left running draws nothing, while the floor always draws one."""
    shot = os.path.join(TMP, "rss-shot.png")
    extra = ["--screenshot", shot] + ([] if program.floor else ["--at", "0"])
    proc = subprocess.Popen(program.command(size, headless=True, screen=None if program.floor else "title", extra=extra),
                            env=env_for(os.environ), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(proc.pid, 0)
    proc.returncode = 0
    return usage.ru_maxrss / 1024


def match_rss(program, size):
    if program.floor:
        return float("nan")
    cmd = program.command(size, headless=True, screen="table",
                          extra=["--fast", "--autoplay", "--seed", "7", "--set", "select_month=2"])
    proc = subprocess.Popen(cmd, env=env_for(os.environ), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, _, usage = os.wait4(proc.pid, 0)
    proc.returncode = 0
    return usage.ru_maxrss / 1024


FIGURES = [
    ("CPU % idle, title (window)", "%"),
    ("CPU % idle, table on the dealer choice (window)", "%"),
    ("CPU %, table on your turn, highlights breathing (window; floor: redrawing every frame)", "%"),
    ("CPU %, table waiting for your card 10 s on, loops at rest (window)", "%"),
    ("launch -> first frame, window (ms)", "ms"),
    ("launch -> first frame, headless (ms)", "ms"),
    ("peak RSS, title (window, MiB)", "MiB"),
    ("peak RSS, table (window, MiB)", "MiB"),
    ("peak RSS, title through the first frame drawn (headless, MiB)", "MiB"),
    ("peak RSS, whole match (headless, MiB)", "MiB"),
    ("peak RSS, 20 s of computer play at full speed (window, MiB)", "MiB"),
    ("peak RSS, a whole 3-round match at real speed (window, MiB)", "MiB"),
]
# Seed 7's 3-round match shows its result about 196 s after the table opens;
# the computer takes the rematch 3 s later.
REAL_MATCH_SECONDS = 205


def one_run(program, xvfb, size, real_match):
    title_cpu, title_rss, window_ms = window_run(program, xvfb, size, "title", settle=4, sample=5)
    if program.floor:
        choice_cpu, waiting_cpu, table_rss, play_rss = (float("nan"),) * 4
        turn_cpu, _, _ = window_run(program, xvfb, size, None, settle=3, sample=3, extra=["--redraw"])
    else:
        # The first round opens on the dealer choice, waiting for a tap; a tap
        # on the left card deals, and with this seed the computer deals, plays
        # its turn, and from about 11 s after the tap the table waits for the
        # player's card: the highlights breathe, and some seconds later the
        # endless loops come to rest.
        choice_cpu, _, _ = window_run(program, xvfb, size, "table", settle=6, sample=5)
        (turn_cpu, waiting_cpu), table_rss, _ = window_run(program, xvfb, size, "table", settle=12, sample=3,
                                                           tap=(4, 0.30, 0.44), extra=["--seed", "7"],
                                                           later=[(6, 5)])
        # Rounds in fast succession: every picture of a match gets drawn.
        _, play_rss, _ = window_run(program, xvfb, size, "table", settle=19, sample=1,
                                    extra=["--fast", "--autoplay", "--seed", "7"])
    real_match_rss = float("nan")
    if real_match and not program.floor:
        # Pictures are let go by the clock, so only real time shows what a
        # player's match holds at once.
        _, real_match_rss, _ = window_run(program, xvfb, size, "table", settle=REAL_MATCH_SECONDS - 1, sample=1,
                                          extra=["--autoplay", "--seed", "7", "--set", "select_month=0"])
    return [title_cpu, choice_cpu, turn_cpu, waiting_cpu, window_ms, headless_first_frame(program, size), title_rss,
            table_rss, headless_title_rss(program, size), match_rss(program, size), play_rss, real_match_rss]


def summary(values):
    values = [v for v in values if v == v]  # drop NaN
    if not values:
        return "—"
    return f"{min(values):.1f} / {statistics.median(values):.1f}"


def game_arguments(doc, runs):
    """The options the measuring scripts share: --game (repeatable), --runs, --size."""
    parser = argparse.ArgumentParser(description=doc, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--game", action="append", required=True, help="[LABEL=]path of a koikoi binary")
    parser.add_argument("--runs", type=int, default=runs)
    parser.add_argument("--size", default="1080x1920")
    return parser


def games(args):
    """(label, path) of each --game, in order; unlabelled ones are game1, game2, ..."""
    labelled = []
    for i, entry in enumerate(args.game):
        label, _, path = entry.rpartition("=")
        labelled.append((label or f"game{i + 1}", path))
    return labelled


def needs_x(script):
    for tool in ("Xvfb", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{script}: {tool} is not installed")


def main():
    global TMP, ASSETS
    parser = game_arguments(__doc__, runs=5)
    parser.add_argument("--floor", required=True, help="path of koikoi_floor")
    parser.add_argument("--real-match-runs", type=int, default=1,
                        help="runs that also time a whole match at real speed (%d s each)" % REAL_MATCH_SECONDS)
    args = parser.parse_args()
    needs_x("footprint")
    programs = [Program(label, path) for label, path in games(args)]
    programs.append(Program("floor", args.floor, floor=True))
    ASSETS = programs[0].assets
    w, h = (int(v) for v in args.size.split("x"))
    TMP = tempfile.mkdtemp(prefix="koikoi-footprint-")
    xvfb = Xvfb(w, h)
    results = {p.label: [[] for _ in FIGURES] for p in programs}
    try:
        for run in range(args.runs):
            for p in programs:
                print(f"run {run + 1}/{args.runs}: {p.label}", file=sys.stderr, flush=True)
                for column, value in zip(results[p.label], one_run(p, xvfb, args.size, run < args.real_match_runs)):
                    column.append(value)
    finally:
        xvfb.close()
        shutil.rmtree(TMP, ignore_errors=True)
    print(f"\n{args.runs} runs at {args.size}, min / median; load average {os.getloadavg()[0]:.1f}\n")
    header = f"| figure | " + " | ".join(p.label for p in programs) + " |"
    print(header)
    print("|---" * (len(programs) + 1) + "|")
    for i, (name, _) in enumerate(FIGURES):
        print(f"| {name} | " + " | ".join(summary(results[p.label][i]) for p in programs) + " |")


if __name__ == "__main__":
    main()
