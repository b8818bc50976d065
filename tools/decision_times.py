#!/usr/bin/env python3
"""Sums up the computer's search lines of the game's debug log:
   ... | python3 tools/decision_times.py [FRAME_MS]
Reads "computer: search decided in S ms of search, F frames, W ms waited, D deals"
lines from stdin (others are skipped) and prints the median, the 90th
percentile and the worst of each figure. With FRAME_MS, the wait is also
given as F frames of that length: the wait at the table's frame rate when
the log came from a run with --fast, whose frames follow each other at once.
"""
import re
import statistics
import sys

LINE = re.compile(r"computer: search decided in ([\d.e+-]+) ms of search, (\d+) frames, "
                  r"([\d.e+-]+) ms waited, (\d+) deals")


def summary(name, values, unit):
    values = sorted(values)
    p90 = values[min(len(values) - 1, int(0.9 * len(values)))]
    print(f"  {name:<22} median {statistics.median(values):8.2f} {unit}, 90 % {p90:8.2f} {unit}, "
          f"worst {values[-1]:8.2f} {unit}")


def main():
    frame_ms = float(sys.argv[1]) if len(sys.argv) > 1 else None
    rows = [tuple(float(g) for g in m.groups()) for m in map(LINE.search, sys.stdin) if m]
    if not rows:
        print("decision_times: no search lines (was the log at debug level, the computer Master?)")
        return 1
    searched, frames, waited, deals = zip(*rows)
    print(f"decision_times: {len(rows)} decisions of Master's search")
    summary("search time", searched, "ms")
    summary("frames", frames, "  ")
    summary("wait since asked", waited, "ms")
    if frame_ms:
        summary(f"wait at {frame_ms:g} ms a frame", [f * frame_ms for f in frames], "ms")
    summary("deals weighed", deals, "  ")
    capped = sum(1 for s in searched if s >= 150)
    print(f"  decisions that reached the table's 150 ms search cap: {capped}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
