#!/usr/bin/env python3
"""CPU use of redrawing the timer disc: one process showing a 280 px disc whose remaining
fraction changes once a second, against the same process with the disc hidden (its clock still
ticking), each on its own private X server, measured as idle_cpu.py does.

usage: disc_cpu.py <disc_window> [--seconds N] [--settle N]
"""
import argparse
import os
import sys
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(here, "..", "tests", "e2e"))
sys.path.insert(0, here)

from desktop_session import DesktopSession  # noqa: E402
from idle_cpu import measure  # noqa: E402


def run(binary, hidden, seconds, settle):
    with DesktopSession(binary) as session:
        proc = session.background([binary] + (["--hidden"] if hidden else []))
        time.sleep(settle)
        if proc.poll() is not None:
            raise SystemExit(f"{binary} ended before measuring")
        percent, elapsed, rows = measure(proc.pid, seconds)
    return percent, elapsed, rows


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("binary")
    parser.add_argument("--seconds", type=float, default=60.0)
    parser.add_argument("--settle", type=float, default=5.0)
    args = parser.parse_args()
    binary = os.path.abspath(args.binary)

    for label, hidden in (("disc shown", False), ("disc hidden", True)):
        percent, elapsed, rows = run(binary, hidden, args.seconds, args.settle)
        print(f"{label}: {percent:.2f} % of one core over {elapsed:.1f} s")
        for name, tid, share, rate in rows[:4]:
            print(f"  {name:<18}{tid:>8}{share:>9.2f} %{rate:>8.1f} wake-ups/s")


if __name__ == "__main__":
    main()
